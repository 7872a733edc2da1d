// Decoded archive pictures kept by entry: a picture drawn again, even from a
// block loaded afresh for each draw, is decoded once. Bounded by bytes; once
// full, the pictures used longest ago go first. Emptied whenever the archive
// is opened or closed, so a kept picture always matches its entry's bytes.
#pragma once

#include <cstddef>
#include <memory>

#include "assets/archive.h"

constexpr size_t PICTURE_CACHE_BYTES = size_t(24) << 20;  // decoded pixels kept at most

using SharedPicture = std::shared_ptr<const plat::Image>;

SharedPicture findKeptPicture(const EntryKey& key);  // nullptr when not kept
void keepPicture(const EntryKey& key, SharedPicture picture);
void forgetKeptPictures();  // the archive was opened or closed
size_t keptPictureBytes();
