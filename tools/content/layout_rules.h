// The layout check's rules for each picture on a screen, besides where it
// sits: a picture that names a thing carries the name the game's own table
// gives it (and a picture shared by several uses carries no words), its
// labels keep clear of its frame (inside the rooms its maker notes), its
// hover twin is not darker than it, and what its maker notes as opaque is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/asset_list.h"
#include "content/canvas.h"
#include "content/picture_log.h"

namespace content {

// The display name (from the game's table) that the picture shows; "" for a
// picture that must carry no words; nothing for a picture without the rule.
std::optional<std::string> expectedName(const std::string& picture);

// The labels as a reader sees them, in drawing order: a line drawn twice at
// one place (a rim under its fill) counts once.
std::vector<PictureLog::Label> distinctLabels(const PictureLog& log);

// Each adds its faults, naming the element by id.
void checkName(const std::string& id, const std::string& picture, const PictureLog& log, std::vector<std::string>& faults);
// Every label lies inside a zone "room" (a gap away from its edge) when the picture notes any.
void checkRooms(const std::string& id, const PictureLog& log, std::vector<std::string>& faults);
// Every pixel of a zone "opaque" is opaque.
void checkOpaque(const std::string& id, const Canvas& pic, const PictureLog& log, std::vector<std::string>& faults);
// The hover twin's mean brightness, where both pictures have ink, is at least the base's.
void checkHover(const std::string& id, const Canvas& base, const Canvas& hover, std::vector<std::string>& faults);

// All of the above for one picture placed on a screen at its own size (pic
// and log as made); the hover twin (the name followed by "x") is made when
// the list has one.
void checkPictureRules(const std::string& id, const std::string& picture, const Canvas& pic, const PictureLog& log,
                       const std::vector<AssetInfo>& list, std::vector<std::string>& faults);

}  // namespace content
