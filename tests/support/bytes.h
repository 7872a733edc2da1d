// Little-endian bytes for tests: reading 16- and 32-bit fields out of a file
// image (a save, an archive, a WAVE) and appending or setting them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace support {

// Bytes from `at` of any byte container (std::string, std::vector<uint8_t>).
template <class Bytes>
uint16_t readLe16(const Bytes& b, size_t at) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
  return static_cast<uint16_t>(byte(0) | byte(1) << 8);
}
template <class Bytes>
uint32_t readLe32(const Bytes& b, size_t at) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
// The same 32 bits as a signed field.
template <class Bytes>
int32_t readLeInt32(const Bytes& b, size_t at) {
  return static_cast<int32_t>(readLe32(b, at));
}

inline void putLe16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void putLe32(std::string& s, uint32_t v) {
  putLe16(s, v & 0xFFFF);
  putLe16(s, v >> 16);
}
// Overwrites four bytes at `at` (which must lie inside s).
inline void setLe32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace support
