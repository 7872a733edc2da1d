// Archive writer: lays entries out in files of the game's archive layout
// (1024 name slots of 16 bytes, 1024 little-endian offsets, then the data),
// at most 1023 entries a file, and writes the chain data.bin, data2.bin, ...
#include "packer/archive_writer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace packer {

namespace {

// Packs named byte strings into a chain of archive images in memory, then writes them to disk.
// buildArchiveChain checks the names, splits the entries in their given order and has layOutFile
// build each image; writeArchiveChain stores the results and clears leftover files. Failures come
// back as false with a message in error, and a rejected entry list is noticed before the disk is
// touched.
constexpr size_t SLOTS = 1024;
constexpr size_t MAX_ENTRIES = SLOTS - 1;  // the last offset ends the last entry
constexpr size_t NAME_BYTES = 16;
// One byte less than the slot, so a stored name is followed by at least one zero.
constexpr size_t NAME_CHARS = 15;
constexpr size_t TABLES_BYTES = SLOTS * NAME_BYTES + SLOTS * 4;

void putLe32(std::string& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool layOutFile(const std::vector<PackEntry>& entries, size_t first, size_t count,
                PackedFile& file, std::string& error) {
  std::string& out = file.bytes;
  out.assign(TABLES_BYTES, '\0');
  uint64_t position = TABLES_BYTES;
  for (size_t i = 0; i < count; ++i) {
    const PackEntry& e = entries[first + i];
    std::string slot = archiveSlotName(e.name);
    out.replace(i * NAME_BYTES, slot.size(), slot);
    putLe32(out, SLOTS * NAME_BYTES + 4 * i, static_cast<uint32_t>(position));
    position += e.bytes.size();
    // Checked after adding the size, because the end position is itself stored as a 32-bit offset.
    if (position > UINT32_MAX) {
      error = file.fileName + " would exceed 4 GiB at " + e.name;
      return false;
    }
  }
  // The offset after the last entry, and every unused one, is the end of the data.
  for (size_t i = count; i < SLOTS; ++i)
    putLe32(out, SLOTS * NAME_BYTES + 4 * i, static_cast<uint32_t>(position));
  out.reserve(position);
  for (size_t i = 0; i < count; ++i) out += entries[first + i].bytes;
  return true;
}

}  // namespace

// Cuts the name to 15 characters and upper-cases ASCII letters only; other bytes stay as they are.
std::string archiveSlotName(const std::string& name) {
  std::string slot = name.substr(0, NAME_CHARS);
  for (char& c : slot)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return slot;
}

std::string archiveFileName(int k) {
  return k == 0 ? std::string("data.bin") : "data" + std::to_string(k + 1) + ".bin";
}

bool buildArchiveChain(const std::vector<PackEntry>& entries, std::vector<PackedFile>& out,
                       std::string& error) {
  out.clear();
  std::map<std::string, std::string> bySlot;  // slot name -> the name that took it
  for (const PackEntry& e : entries) {
    if (e.name.empty() || e.name.find('\0') != std::string::npos) {
      error = "invalid entry name \"" + e.name + "\"";
      return false;
    }
    // Slot names must be unique across the whole chain, not just within one file.
    // "Menu_Background_1" and "menu_background_2" both become "MENU_BACKGROUND" and are refused.
    auto [it, fresh] = bySlot.emplace(archiveSlotName(e.name), e.name);
    if (!fresh) {
      error = "\"" + e.name + "\" and \"" + it->second + "\" are both stored as \"" + it->first + "\"";
      return false;
    }
  }
  // Rounds up: 1023 entries fit one file and 1024 need two. An empty list still gives one file,
  // with tables and no data.
  size_t files = entries.empty() ? 1 : (entries.size() + MAX_ENTRIES - 1) / MAX_ENTRIES;
  for (size_t k = 0; k < files; ++k) {
    PackedFile file;
    file.fileName = archiveFileName(static_cast<int>(k));
    size_t first = k * MAX_ENTRIES;
    size_t count = std::min(MAX_ENTRIES, entries.size() - first);
    if (!layOutFile(entries, first, count, file, error)) return false;
    out.push_back(std::move(file));
  }
  return true;
}

bool writeArchiveChain(const std::string& outDir, const std::vector<PackEntry>& entries,
                       std::string& error) {
  namespace fs = std::filesystem;
  std::vector<PackedFile> files;
  if (!buildArchiveChain(entries, files, error)) return false;
  std::error_code ec;
  fs::create_directories(outDir, ec);
  for (const PackedFile& f : files) {
    fs::path target = fs::path(outDir) / f.fileName;
    fs::path temp = target;
    temp += ".tmp";
    {
      // The inner block closes the stream before the rename. Writing beside the target first means
      // a failed write leaves the existing archive as it was.
      std::ofstream o(temp, std::ios::binary | std::ios::trunc);
      o.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
      if (!o.flush()) {
        error = "cannot write " + temp.string();
        return false;
      }
    }
    fs::rename(temp, target, ec);
    if (ec) {
      error = "cannot write " + target.string() + ": " + ec.message();
      return false;
    }
  }
  // A continuation left by an earlier, longer chain would still be read.
  for (int k = static_cast<int>(files.size());; ++k) {
    fs::path stale = fs::path(outDir) / archiveFileName(k);
    // The search stops at the first missing number, as a chain has no gaps.
    if (!fs::exists(stale, ec)) break;
    fs::remove(stale, ec);
  }
  return true;
}

}  // namespace packer
