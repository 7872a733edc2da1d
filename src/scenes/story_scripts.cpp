// The ten story scripts as data. Story 0 is the heroine's first stage at the
// studio; the others follow her and the friends she meets, reusing the
// scene pictures of the studio, the locker room and the park.
#include "scenes/story_scripts.h"

namespace {

#define LINES(name) constexpr StoryLine name[] =
#define COUNT(name) static_cast<int>(sizeof(name) / sizeof(name[0]))

// Story 0: the first stage.
LINES(OPENING_0){
    {0, nullptr, "ここが……ライブのスタジオ！*すごい、ライトがいっぱい！"},
    {6, "t23", "ようこそ。今日からここが*あなたのステージですよ。"},
    {6, nullptr, "最初のライブは、お客さんもたくさん*来てくれるそうです。"},
    {17, nullptr, "マイクチェックＯＫでーす！*いつでもいけますよー！"},
    {6, nullptr, "緊張していますか？*大丈夫、練習どおりにやれば平気です。"},
    {0, nullptr, "はいっ！*見ててください、がんばります！"},
    {6, nullptr, "では衣装を選びましょう。*あなたらしい一着をどうぞ。"},
};
LINES(CLOSING_0){
    {6, "t23", "おつかれさまでした！*はじめてとは思えないステージでしたよ。"},
    {0, "t04", "えへへ……お客さんの声、*ちゃんと届きました！"},
};
LINES(EPILOGUE_0){
    {11, nullptr, "初ステージ、大成功だね！*みんな笑顔で帰っていったよ。"},
    {6, nullptr, "この調子で、次のライブも*いっしょにがんばりましょう。"},
    {11, nullptr, "ここから、あなたの*アイドル物語がはじまるんだ！"},
};

// Story 1: a new song in the locker room.
LINES(OPENING_1){
    {2, nullptr, "ねえねえ、新しい曲の振り付け、*もう覚えた？"},
    {0, nullptr, "うーん、サビのところが*まだちょっと……"},
    {2, nullptr, "じゃあ本番前に*いっしょにおさらいしよっ！"},
    {6, "t23", "ふたりとも、時間ですよ。*今日は新曲のおひろめです。"},
};
LINES(CLOSING_1){
    {2, nullptr, "サビ、ばっちりだったじゃん！*練習のかいがあったね！"},
    {0, "t04", "ありがとう！*いっしょに練習してくれたおかげだよ。"},
};
LINES(EPILOGUE_1){
    {11, nullptr, "新曲のおひろめは大成功。*客席も大もりあがり！"},
    {2, nullptr, "次はもっとむずかしい振り付けに*チャレンジしちゃおう！"},
    {11, nullptr, "ふたりの息は、*どんどんぴったりになっていくね。"},
};

// Story 2: the locker room before a rainy-day live.
LINES(OPENING_2){
    {0, nullptr, "外はすごい雨……*お客さん、来てくれるかな。"},
    {1, nullptr, "だいじょうぶですよ。*雨の日のライブも、きっと特別です。"},
    {6, "t23", "客席はもう半分うまっていますよ。*さあ、準備をしましょう。"},
    {0, nullptr, "よーし、雨雲なんて*ふきとばしちゃおう！"},
};
LINES(CLOSING_2){
    {1, nullptr, "見てください、雨が上がって*虹が出ていますよ！"},
    {0, "t04", "ほんとだ！*ライブのごほうびみたい！"},
};
LINES(EPILOGUE_2){
    {11, nullptr, "雨の日のライブ、*みんなの心に虹をかけたね。"},
    {1, nullptr, "また雨の日も、*いっしょに歌いましょうね。"},
    {11, nullptr, "ステージのあとの虹は、*いつまでも忘れないよ。"},
};

// Story 3: the fan club's first year, in the studio.
LINES(OPENING_3){
    {6, "t23", "今日はファンのみなさんから*お手紙がたくさん届いていますよ。"},
    {0, nullptr, "わあ……！*こんなにいっぱい！"},
    {1, nullptr, "それに今日は、*ファンクラブができて一年の日なんですよ。"},
    {0, nullptr, "そうだったんだ！*じゃあ今日は、ありがとうのライブだね！"},
};
LINES(CLOSING_3){
    {1, nullptr, "みなさん、プレゼントの歌を*よろこんでくれましたね。"},
    {0, "t04", "わたしのほうこそ、*たくさんもらっちゃった気分！"},
};
LINES(EPILOGUE_3){
    {11, nullptr, "一年分のありがとうを*歌にこめて届けたよ。"},
    {6, nullptr, "来年も、その次の年も、*ここでお祝いしましょう。"},
    {11, nullptr, "ファンのみんなとの思い出が*またひとつふえたね。"},
};

// Story 4: a blackout backstage.
LINES(OPENING_4){
    {0, nullptr, "きゃっ！*電気が消えちゃった！"},
    {1, nullptr, "落ち着いてください。*すぐに予備の電源が入るはずです。"},
    {17, nullptr, "復旧まであと少しです！*それまでつないでもらえますか？"},
    {0, nullptr, "それなら……*マイクなしで歌っちゃおう！"},
    {1, nullptr, "ふふ、いいですね。*わたしも手拍子で応援します。"},
};
LINES(CLOSING_4){
    {1, nullptr, "明かりがついたとき、*客席がわっとわきましたね。"},
    {0, "t04", "暗いあいだも、みんなの声が*ちゃんと聞こえてたよ！"},
};
LINES(EPILOGUE_4){
    {11, nullptr, "暗闇の中の歌声は、*だれよりも遠くまで届いたね。"},
    {1, nullptr, "ピンチのときこそ、*アイドルの見せどころですね。"},
    {11, nullptr, "この夜のことは、*きっと伝説になるよ。"},
};

// Story 5: a picnic in the park turns into a stage.
LINES(OPENING_5){
    {3, nullptr, "公園でお弁当なんて、*たまにはいいものね。"},
    {0, nullptr, "あっ、あそこに*野外ステージがあるよ！"},
    {17, nullptr, "今日はここでミニライブの日なんです。*出演者がひとり足りなくて……"},
    {3, nullptr, "ふふっ、*わたしたちの出番みたいね。"},
    {0, nullptr, "うん！*とびいり参加しちゃおう！"},
};
LINES(CLOSING_5){
    {3, nullptr, "青空の下で歌うのも、*悪くないわね。"},
    {0, "t04", "風がすっごく気持ちよかった！*またやりたいな！"},
};
LINES(EPILOGUE_5){
    {11, nullptr, "公園じゅうの人が*足をとめて聴いてくれたね。"},
    {3, nullptr, "ステージは、*どこにだって作れるのよ。"},
    {11, nullptr, "青空ライブ、*またいつか開こうね！"},
};

// Story 6: a rival group in the locker room.
LINES(OPENING_6){
    {2, nullptr, "となりの控え室のグループ、*すっごく上手なんだって！"},
    {0, nullptr, "そうなんだ……*なんだか緊張してきちゃった。"},
    {2, nullptr, "でもさ、うちらには*うちらのよさがあるでしょ！"},
    {6, "t23", "くらべる必要はありません。*いつものあなたで行きましょう。"},
};
LINES(CLOSING_6){
    {2, nullptr, "となりのグループの子たちも*拍手してくれてたよ！"},
    {0, "t04", "ライバルっていうより、*仲間になれそう！"},
};
LINES(EPILOGUE_6){
    {11, nullptr, "競いあうステージが、*新しい友だちをつれてきたね。"},
    {2, nullptr, "次は合同ライブ、*やっちゃおうよ！"},
    {11, nullptr, "ライバルがいるから、*もっと高くとべるんだ。"},
};

// Story 7: an evening stage in the park.
LINES(OPENING_7){
    {4, nullptr, "夕焼けがきれい……*今日のステージは夕方からだね。"},
    {3, nullptr, "日が沈むころに、*ちょうどサビが来るはずよ。"},
    {0, nullptr, "それ、ぜったい*きれいなやつだ！"},
    {17, nullptr, "照明、夕日にあわせて*調整しておきますね！"},
    {4, nullptr, "よーし、*最高の夕焼けライブにしよう！"},
};
LINES(CLOSING_7){
    {3, nullptr, "サビで空が*まっかに染まったわね。"},
    {0, "t04", "みんなの顔も夕日色で、*すっごくきれいだった！"},
};
LINES(EPILOGUE_7){
    {11, nullptr, "夕焼けと歌声が*ひとつになった時間だったね。"},
    {4, nullptr, "次は星空の下でも*歌ってみたいな。"},
    {11, nullptr, "空までステージに*してしまったね！"},
};

// Story 8: the big hall is announced.
LINES(OPENING_8){
    {6, "t23", "大切なお知らせがあります。*大ホールでのライブが決まりました。"},
    {0, nullptr, "だ、大ホール！？*ほんとうですか！？"},
    {6, nullptr, "ええ。ここまでの*ステージが認められたんです。"},
    {17, nullptr, "リハーサルから*全力でいきましょう！"},
    {0, nullptr, "はいっ！*みんなの期待にこたえます！"},
};
LINES(CLOSING_8){
    {6, "t23", "大ホールの客席が、*最後まで総立ちでしたね。"},
    {0, "t04", "あんなに大きな歓声、*はじめてでした……！"},
};
LINES(EPILOGUE_8){
    {11, nullptr, "大ホールいっぱいに*光の海がひろがったね。"},
    {6, nullptr, "あなたは、もう*りっぱなアイドルですよ。"},
    {11, nullptr, "夢のステージは、*まだまだ先へつづいていく！"},
};

// Story 9: everyone on one stage.
LINES(OPENING_9){
    {0, nullptr, "今日は、みんなと*おなじステージに立つんだね。"},
    {1, nullptr, "ここまで来られたのは、*いっしょにがんばったからです。"},
    {3, nullptr, "さあ、最高の*フィナーレにしましょう。"},
    {2, nullptr, "いっくよー！*みんな、準備はいい？"},
    {4, nullptr, "せーのっ！"},
    {0, nullptr, "いってきます！"},
};
LINES(CLOSING_9){
    {6, "t23", "すばらしいステージでした。*言葉になりません。"},
    {0, "t04", "みんながいてくれたから、*ここまで来られました！"},
};
LINES(EPILOGUE_9){
    {11, nullptr, "五人の歌声が、*ひとつのハーモニーになったね。"},
    {6, nullptr, "これからも、あなたたちの*ステージを見せてください。"},
    {11, nullptr, "物語はおしまい。*でも、ライブはまだまだつづくよ！"},
};

// The heroine sings song 1 in every story.
#define SCRIPT(n, background, scene, variant)                                                  \
  StoryScript {                                                                                \
    storyScene(background, scene, variant, OPENING_##n), 0, 1,                                 \
        storyScene(background, scene, variant, CLOSING_##n), EPILOGUE_##n, COUNT(EPILOGUE_##n) \
  }

}  // namespace

// Each story speaks only with the friends whose tickets its unlock rank
// already brought, and draws the scene picture made for its background.
const StoryScript storyScripts[STORY_SCRIPT_COUNT] = {
    SCRIPT(0, "bg_studio", 0, 1), SCRIPT(1, "bg_locker", 2, 0), SCRIPT(2, "bg_locker", 1, 0),
    SCRIPT(3, "bg_studio", 0, 1), SCRIPT(4, "bg_locker", 1, 0), SCRIPT(5, "bg_park", 3, 0),
    SCRIPT(6, "bg_locker", 2, 0), SCRIPT(7, "bg_park", 4, 0),   SCRIPT(8, "bg_studio", 0, 1),
    SCRIPT(9, "bg_park", 3, 0),
};
