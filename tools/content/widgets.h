// Reusable picture parts in the house style: glossy rounded plates, buttons
// with their highlighted twins, outlined banner lettering, badges, arrows,
// sparkles, and the backgrounds (stages with lights and a floor, rooms, rays).
#pragma once

#include <string>

#include "content/canvas.h"
#include "content/text.h"

namespace content {

// A rounded panel with a vertical gradient, a gloss band, an outline and a soft shadow.
void plate(Canvas& c, Box b, Col top, Col bottom, Col outline, float radius, float shadow = 6);
// A whole-canvas button with a label; hovered = the highlighted twin.
void button(Canvas& c, const std::string& label, Col colour, bool hovered, float textPx = 0);
// Big outlined lettering centred in the canvas (transparent around it).
void bannerText(Canvas& c, const std::string& text, Col top, Col bottom, float px = 0,
                float cy = -1);
// A display name fitted into room (its lines with their outline and shadow
// stay inside), centred there, on one line or two (fitName). st.px is the
// largest size; the outline shrinks with the text. rim, when given, is drawn
// under every line first (the dark contour of banner lettering).
void nameText(Canvas& c, const std::string& name, Box room, TextStyle st, const TextStyle* rim = nullptr);
// A ribbon-shaped banner behind lettering.
void ribbon(Canvas& c, Box b, Col colour);
// A small rounded badge filling the canvas.
void badge(Canvas& c, const std::string& text, Col colour);
void arrow(Canvas& c, int dir, Col colour);  // 0 up, 1 right, 2 down, 3 left
void sparkle(Canvas& c, float x, float y, float r, Col col, int kind = 0);
void scatterSparkles(Canvas& c, Box area, int count, uint32_t seed, Col col, float rMin, float rMax);

// Backgrounds (opaque).
void stageBackground(Canvas& c, Col sky, Col light, Col floor, uint32_t seed, int floorY = -1);
void roomBackground(Canvas& c, Col wall, Col floor, uint32_t seed);
void raysBackground(Canvas& c, float cx, float cy, Col a, Col b, int rays);
void pastelPattern(Canvas& c, Col base, Col dots, uint32_t seed, int period = 0);
void crowd(Canvas& c, int y0, Col tint, uint32_t seed, bool sticks);

}  // namespace content
