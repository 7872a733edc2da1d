// The ticket stories' scripts: background, scene k with variant 0 (so the
// scene picture is "tchar%d_0" and the portrait "tchar%d" of the joining
// character), and the lines with their speakers' faces and voices.
#include "scenes/ticket_stories.h"

#include "scenes/story_scene.h"

namespace {

// Faces: 0 the heroine, 1..4 the characters of the tickets, 17 the manager.
constexpr StoryLine STORY1[] = {
    {1, "t06",
     "ねえねえ、さっきのライブ見てたよ！*わたしもいっしょにステージに立ちたいな。*"
     "……なかまに入れてくれる？"},
};

constexpr StoryLine STORY2[] = {
    {0, nullptr, "あれ？ ロッカールームにだれかいる……？"},
    {2, nullptr, "あっ、見つかっちゃった！*ずっとみんなのライブ、こっそり見てたんだ。"},
    {0, nullptr, "ほんと？ うれしい！*よかったら、いっしょにうたおうよ！"},
    {1, nullptr, "さんせい！*なかまがふえると、ステージがもっとキラキラするよ！"},
};

constexpr StoryLine STORY3[] = {
    {0, nullptr, "公園でダンスのれんしゅう、きもちいいね！"},
    {3, "t15", "……そのステップ、もしかして*このまえのライブの子たち？"},
    {1, nullptr, "そうだよ！ あなたもおどるの？"},
    {3, nullptr, "ひとりでこっそりね。*ほんとは、ステージにあこがれてるんだ。"},
    {1, nullptr, "だったら、わたしたちといっしょにやろうよ！"},
    {17, nullptr, "話はきかせてもらったよ。*きみ、いいリズム感してるね。*チケットを用意しておこう。"},
    {0, nullptr, "マネージャーさん！ いつのまに！？"},
    {1, nullptr, "これできまりだね！"},
    {3, nullptr, "……うん。*よろしくおねがいします！"},
};

constexpr StoryLine STORY4[] = {
    {0, nullptr, "あれ？ ベンチでうたってる子がいる……"},
    {4, "t21", "ひゃっ！ き、きいてたの……？*はずかしいな……"},
    {1, nullptr, "すっごくきれいな声だったよ！*ステージでうたったら、みんなよろこぶよ！"},
    {4, nullptr, "わたしなんかが、アイドルに……？"},
    {17, nullptr, "なれるとも。*きみの声なら、会場のいちばんうしろまでとどくよ。"},
    {4, nullptr, "……やってみたい。*わたしも、みんなといっしょに！"},
    {17, nullptr, "よし、あたらしいチケットのできあがりだ！*つぎのライブがたのしみだね。"},
};

struct TicketStory {
  int rank;
  StoryScene scene;
};

constexpr TicketStory TICKET_STORIES[TICKET_STORY_COUNT] = {
    {1, storyScene("bg_locker", 1, 0, STORY1)},
    {7, storyScene("bg_locker", 2, 0, STORY2)},
    {13, storyScene("bg_park", 3, 0, STORY3)},
    {19, storyScene("bg_park", 4, 0, STORY4)},
};

}  // namespace

int ticketStoryRank(int k) { return TICKET_STORIES[k - 1].rank; }

void playTicketStory(int k) { runStoryScene(TICKET_STORIES[k - 1].scene); }

void listTicketStoryTexts(TextList& list) {
  for (int k = 1; k <= TICKET_STORY_COUNT; ++k)
    addStoryScene(list, TICKET_STORIES[k - 1].scene, "ticket story " + std::to_string(k));
}
