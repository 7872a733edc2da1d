// Cost of our text and chrome drawing: a line of message text through the
// glyph cache (one glyph per call, as the message window draws it), and the
// menu bar with an open drop-down, as the real window redraws it while a
// menu is up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/common/menu_view.h"
#include "platform/platform.h"
#include "resources/menu109.h"

namespace {

void messageLine(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  plat::Surface s;
  plat::allocSurface(s, 2 * 1280, 2 * cell);
  std::string line = plat::utf8ToSjis("これがあなたのアイドルチケットだよ！まんなかが今のランク");
  for (auto _ : state) {
    int x = 0;
    for (size_t i = 0; i + 1 < line.size(); i += 2) {
      char glyph[3] = {line[i], line[i + 1], 0};
      x += plat::drawTextSjis(s, x, 0, glyph, cell, 0xFFFFFF);
    }
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(line.size() / 2));
}
BENCHMARK(messageLine)->Arg(47)->Arg(63)->Unit(benchmark::kMicrosecond);

void menuWithDropDown(benchmark::State& state) {
  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  plat::Menu menu;
  plat::buildMenu(menu, items, count);
  plat::MenuState open;
  const plat::Rect& title = menu.nodes[menu.nodes[0].children[1]].rect;
  plat::menuHandle(menu, open, {plat::MenuInput::Press, title.left + 4, 10});
  plat::Surface frame;
  plat::allocSurface(frame, 1280, 740);
  for (auto _ : state) {
    plat::drawMenuBar(frame, menu, open);
    plat::drawMenuPopups(frame, menu, open);
  }
}
BENCHMARK(menuWithDropDown)->Unit(benchmark::kMicrosecond);

}  // namespace
