// Game texts are written in the source as UTF-8 literals and used as
// Shift-JIS bytes, because the layout rules count bytes. sjisText converts a
// literal once and keeps the result for the life of the process.
#pragma once

// The Shift-JIS form of a UTF-8 text. The pointer stays valid for the life of
// the process; calling it again with the same literal costs a table lookup.
const char* sjisText(const char* utf8);
