// What a picture maker notes while it draws, for the layout check: the ink box
// of every text line (labels) and the named places it leaves for the game to
// fill (a value field, a counter slot). Logging is per thread and off unless
// a log is set, so the generator's own runs pay nothing.
#pragma once

#include <string>
#include <vector>

#include "content/canvas.h"

namespace content {

struct PictureLog {
  struct Label {
    Box box;  // ink box in canvas pixels, outline and shadow included
    std::string text;
  };
  struct Zone {
    Box box;
    std::string name;
  };
  std::vector<Label> labels;
  std::vector<Zone> zones;
};

// Notes go to log while drawing on picture (nullptr stops logging); what is
// drawn on any other canvas (a cached scene shrunk into a thumbnail) is not noted.
void setPictureLog(PictureLog* log, const Canvas* picture);
void noteLabel(const Canvas& on, Box ink, const std::string& text);
void noteZone(const Canvas& on, Box box, const std::string& name);

// While alive, notes come from the scratch canvas instead, moved by (dx, dy):
// for a maker that draws part of its picture there and places it afterwards.
class PictureLogShift {
 public:
  PictureLogShift(const Canvas& scratch, int dx, int dy);
  ~PictureLogShift();
  PictureLogShift(const PictureLogShift&) = delete;
  PictureLogShift& operator=(const PictureLogShift&) = delete;

 private:
  const Canvas* previous_;
  int dx_, dy_;
};

}  // namespace content
