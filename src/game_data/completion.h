// The completion rate: everything collected, in per mille, read by the
// progress check (the collection ending) and shown in my room.
#pragma once

constexpr int COMPLETION_TOTAL = 46;  // 5 tickets, 3 hype items, 8 songs, 10 outfits, 20 items

// count x 1000 / 46 over the save record: 86 after a data reset, 1000 only
// when everything is collected.
int completionRate();
