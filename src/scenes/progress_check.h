// The progress check after every daily live, story live and gacha draw: the
// ticket stories whose rank has come, the song, story and hype-item notices,
// the one-time endings, and one save of the record at the end.
#pragma once

void runProgressCheck();
