// The display names of the things the game names: the six choices of the
// main menu, the five characters, the eight songs, the ten outfits, the
// twenty gacha items, the three hype items, the ten stories and the five
// rank tiers. One table, read by the game's own
// texts (through the scene table, the outfit and item tables, the crowd's
// shouts, the gacha presenter's lines) and by the content tool, which draws the same names on
// the covers, cards and buttons. UTF-8; the game draws them through sjisText().
// Header only and free of other includes, so that the tool reads it as is.
#pragma once

// clang-format off: one name a column, as the tables are read

// Main-menu choice i (its button and the scene behind it).
inline constexpr const char* menuChoiceNames[6] = {"デイリーライブ", "ストーリーライブ", "マイルーム",
                                                   "ガチャ",         "ライブシアター",   "ギャラリー"};

inline constexpr const char* characterNames[5] = {"べに", "そら", "ひまり", "みどり", "すみれ"};
// What the crowd calls character i in its shouts ("べにちゃん～！").
inline constexpr const char* characterCrowdNames[5] = {"べにちゃん", "そらちゃん", "ひまりちゃん",
                                                       "みどりちゃん", "すみれちゃん"};

inline constexpr const char* songNames[8] = {
    "ときめきスタートライン", "夕やけオレンジ",       "そらいろパレード",       "クローバー・ハミング",
    "ラベンダー・ドリーム",   "まっかなハートビート", "マリンブルー・ウェーブ", "きんいろファンファーレ",
};

inline constexpr const char* outfitNames[10] = {
    "いつもの制服",         "れんしゅう着",         "はじまりのステージ衣装", "ひだまりワンピース",
    "ミントのマリンドレス", "いちごのロリータ",     "星空のゴシックドレス",   "桜吹雪の振袖",
    "天使のウエディング",   "真紅のクイーンドレス",
};

inline constexpr const char* itemNames[20] = {
    "ペンライト",
    "うちわ",
    "ハチマキ",
    "サイン色紙",
    "ファンレター",
    "缶バッジ",
    "金のマイク",
    "花束",
    "くまのぬいぐるみ",
    "ダイヤのティアラ",
    "リボンのカチューシャ",
    "のど飴",
    "記念Ｔシャツ",
    "チェキ",
    "タオル",
    "ハートのネックレス",
    "ステージ写真集",
    "おそろいストラップ",
    "メガホン",
    "手作りクッキー",
};

// Hype item k (1..3) is hypeItemNames[k - 1].
inline constexpr const char* hypeItemNames[3] = {"アゲアゲサイリウム", "アゲアゲメガホン",
                                                 "アゲアゲボード"};

inline constexpr const char* storyNames[10] = {
    "はじめてのステージ", "新曲おひろめ",     "雨のちライブ",   "ありがとうの歌", "くらやみの歌声",
    "青空ミニライブ",     "となりのライバル", "夕焼けステージ", "夢の大ホール",   "五人のハーモニー",
};

// Rank tier t covers the idol ranks 6t + 1 .. 6t + 6 (tier 0 also rank 0).
inline constexpr const char* rankTierNames[5] = {"けんきゅうせい", "ルーキー", "にんきもの", "スター",
                                                 "レジェンド"};
// clang-format on
