// Little-endian field codecs for the fixed binary layouts: a writer and a
// reader over a byte buffer of known size, visited field by field in file
// order, so the in-memory layout never decides the file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

struct ByteWriter {
  uint8_t* out;
  size_t size;
  size_t pos = 0;
  void u16(const uint16_t& v) {
    if (pos + 2 > size) return;
    out[pos] = static_cast<uint8_t>(v);
    out[pos + 1] = static_cast<uint8_t>(v >> 8);
    pos += 2;
  }
  void i32(const int32_t& v) {
    if (pos + 4 > size) return;
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) out[pos + k] = static_cast<uint8_t>(u >> (8 * k));
    pos += 4;
  }
  void i32s(const int32_t* v, int n) {
    for (int i = 0; i < n; ++i) i32(v[i]);
  }
};

struct ByteReader {
  const uint8_t* in;
  size_t size;
  size_t pos = 0;
  void u16(uint16_t& v) {
    v = 0;
    if (pos + 2 > size) return;
    v = static_cast<uint16_t>(in[pos] | (in[pos + 1] << 8));
    pos += 2;
  }
  void i32(int32_t& v) {
    v = 0;
    if (pos + 4 > size) return;
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(in[pos + k]) << (8 * k);
    v = static_cast<int32_t>(u);
    pos += 4;
  }
  void i32s(int32_t* v, int n) {
    for (int i = 0; i < n; ++i) i32(v[i]);
  }
};
