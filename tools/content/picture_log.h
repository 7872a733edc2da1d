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

void setPictureLog(PictureLog* log);  // nullptr stops logging
void noteLabel(Box ink, const std::string& text);
void noteZone(Box box, const std::string& name);

// While alive, what is noted is moved by (dx, dy): for a maker that draws part
// of its picture on a scratch canvas placed there afterwards.
class PictureLogShift {
 public:
  PictureLogShift(int dx, int dy);
  ~PictureLogShift();
  PictureLogShift(const PictureLogShift&) = delete;
  PictureLogShift& operator=(const PictureLogShift&) = delete;

 private:
  int dx_, dy_;
};

}  // namespace content
