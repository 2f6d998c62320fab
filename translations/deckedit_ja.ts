<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Sentences</name>
    <message>
        <source>Usage: %1 [options] [FOLDER]</source>
        <translation>使い方: %1 [options] [FOLDER]</translation>
    </message>
    <message>
        <source>deckedit is free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation>deckedit は MIT ライセンスのフリーソフトウェアです。Qt を LGPL-3.0 の下で使用しています。</translation>
    </message>
    <message>
        <source>Edits the card decks of a MUGEN character: the names.txt, deck.dat and cfg.txt in FOLDER.</source>
        <translation>MUGEN キャラクターのカードデッキ（FOLDER 内の names.txt、deck.dat、cfg.txt）を編集します。</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the window in LANGUAGE: %1. Without it, the system&apos;s display language, or English (en) where there is no translation into it.</source>
        <translation>ウィンドウを LANGUAGE（%1）で表示します。 指定しないときはシステムの表示言語で、その翻訳がなければ英語（en）で表示します。</translation>
    </message>
    <message>
        <source>The character&apos;s folder. Without it, the working folder.</source>
        <translation>キャラクターのフォルダー。指定しないときは作業フォルダーを使います。</translation>
    </message>
    <message>
        <source>Give one FOLDER at most.</source>
        <translation>FOLDER は1つまで指定できます。</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a card in a deck</comment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>デッキ</translation>
    </message>
    <message>
        <source>a deck needs at least %1 different cards</source>
        <translation>デッキには%1種類以上必要</translation>
    </message>
    <message>
        <source>a deck needs at least %1 cards</source>
        <translation>デッキには%1枚以上必要</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>1 different card: a deck needs at least %1</source>
        <translation>カードが1種類：デッキには%1種類以上必要です</translation>
    </message>
    <message>
        <source>%1 different cards: a deck needs at least %2</source>
        <translation>カードが%1種類：デッキには%2種類以上必要です</translation>
    </message>
    <message>
        <source>1 card in all: a deck needs at least %1</source>
        <translation>カードが全部で1枚：デッキには%1枚以上必要です</translation>
    </message>
    <message>
        <source>%1 cards in all: a deck needs at least %2</source>
        <translation>カードが全部で%1枚：デッキには%2枚以上必要です</translation>
    </message>
    <message>
        <source>Every palette without a deck of its own plays it.</source>
        <translation>専用デッキのないパレットはすべてこれを使います。</translation>
    </message>
    <message>
        <source>The computer plays it with every palette.</source>
        <translation>コンピューターはどのパレットでもこのデッキを使います。</translation>
    </message>
    <message>
        <source>The computer plays each palette&apos;s deck.</source>
        <translation>コンピューターは各パレットのデッキを使います。</translation>
    </message>
    <message>
        <source>Palette %1 plays it.</source>
        <translation>パレット%1はこのデッキを使います。</translation>
    </message>
    <message>
        <source>Palette %1 plays Default.</source>
        <translation>パレット%1はデフォルトを使います。</translation>
    </message>
    <message>
        <source>%1: 1 card, %2 different.</source>
        <translation>%1：1枚、%2種類。</translation>
    </message>
    <message>
        <source>%1: %2 cards, %3 different.</source>
        <translation>%1：%2枚、%3種類。</translation>
    </message>
    <message>
        <source>Save keeps it.</source>
        <translation>保存してもそのまま残ります。</translation>
    </message>
    <message>
        <source>Save will clear it: %1.</source>
        <translation>保存するとクリアされます：%1。</translation>
    </message>
    <message>
        <source>Save leaves it empty.</source>
        <translation>保存しても空のままです。</translation>
    </message>
    <message>
        <source>Save will reset it to one copy of each card that is not barred: %1.</source>
        <translation>保存すると禁止以外のカード各1枚になります：%1。</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a deck&apos;s figures, what Save does to it, who plays it</comment>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <source>every palette without a deck of its own plays it</source>
        <translation>専用デッキのないパレットはすべてこれを使います</translation>
    </message>
    <message>
        <source>the computer plays it with every palette</source>
        <translation>コンピューターはどのパレットでもこのデッキを使います</translation>
    </message>
    <message>
        <source>the computer plays each palette&apos;s deck</source>
        <translation>コンピューターは各パレットのデッキを使います</translation>
    </message>
    <message>
        <source>palette %1 plays it</source>
        <translation>パレット%1はこのデッキを使います</translation>
    </message>
    <message>
        <source>palette %1 plays Default</source>
        <translation>パレット%1はデフォルトを使います</translation>
    </message>
    <message>
        <source>Save keeps it</source>
        <translation>保存してもそのまま残ります</translation>
    </message>
    <message>
        <source>Save clears it</source>
        <translation>保存するとクリアされます</translation>
    </message>
    <message>
        <source>Save leaves it empty</source>
        <translation>保存しても空のままです</translation>
    </message>
    <message>
        <source>Save resets it</source>
        <translation>保存するとリセットされます</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <comment>a deck, what Save does to it, who plays it</comment>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>Save will clear %1; %2 will be reset</source>
        <translation>保存で%1をクリア、%2をリセット</translation>
    </message>
    <message>
        <source>Save will clear %1</source>
        <translation>保存で%1をクリア</translation>
    </message>
    <message>
        <source>Save will reset %1</source>
        <translation>保存で%1をリセット</translation>
    </message>
    <message>
        <source>Save keeps every deck that holds cards</source>
        <translation>保存してもカードのあるデッキはすべて残ります</translation>
    </message>
    <message>
        <source>%1 is at half of %2 (%3 of %4)</source>
        <translation>%1は%2の半分に達しています（%4枚中%3枚）</translation>
    </message>
    <message>
        <source>%1 is above half of %2 (%3 of %4)</source>
        <translation>%1は%2の半分を超えています（%4枚中%3枚）</translation>
    </message>
    <message>
        <source>%1: add other cards first</source>
        <translation>%1：先に他のカードを追加してください</translation>
    </message>
    <message>
        <source>Add one %1 to %2</source>
        <translation>%2に%1を1枚追加</translation>
    </message>
    <message>
        <source>Remove one %1 from %2</source>
        <translation>%2から%1を1枚減らす</translation>
    </message>
    <message>
        <source>Add one %1 to %2: now %3; %4</source>
        <translation>%2に%1を1枚追加：現在%3枚。%4</translation>
    </message>
    <message>
        <source>Add one %1 to %2: now %3, up to %4</source>
        <translation>%2に%1を1枚追加：現在%3枚、最大%4枚</translation>
    </message>
    <message>
        <source>Add one %1 to %2: up to %3</source>
        <translation>%2に%1を1枚追加：最大%3枚</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1を%2枚から%3枚に</translation>
    </message>
    <message>
        <source>Remove one %1 from %2: now %3</source>
        <translation>%2から%1を1枚減らす：現在%3枚</translation>
    </message>
    <message>
        <source>Remove one %1 from %2: now %3. Also cuts %4</source>
        <translation>%2から%1を1枚減らす：現在%3枚。あわせて%4減らします</translation>
    </message>
    <message>
        <source>Remove one %1 from %2. Also cuts %3</source>
        <translation>%2から%1を1枚減らす：あわせて%3減らします</translation>
    </message>
    <message>
        <source>Empty %1: it holds no cards</source>
        <translation>%1を空にする：カードがありません</translation>
    </message>
    <message>
        <source>Empty %1: takes out 1 card of 1 kind</source>
        <translation>%1を空にする：1種類1枚を取り除きます</translation>
    </message>
    <message>
        <source>Empty %1: takes out %2 cards of 1 kind</source>
        <translation>%1を空にする：1種類%2枚を取り除きます</translation>
    </message>
    <message>
        <source>Empty %1: takes out %2 cards of %3 kinds</source>
        <translation>%1を空にする：%3種類%2枚を取り除きます</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>%1と比較</translation>
    </message>
    <message>
        <source>Stop comparing</source>
        <translation>比較をやめる</translation>
    </message>
    <message>
        <source>as in %1</source>
        <translation>%1と同じ</translation>
    </message>
    <message>
        <source>1 more than %1</source>
        <translation>%1より1枚多い</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%2より%1枚多い</translation>
    </message>
    <message>
        <source>1 fewer than %1</source>
        <translation>%1より1枚少ない</translation>
    </message>
    <message>
        <source>%1 fewer than %2</source>
        <translation>%2より%1枚少ない</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1枚：%2</translation>
    </message>
    <message>
        <source>The others are compared with %1</source>
        <translation>他のデッキを%1と比較しています</translation>
    </message>
    <message>
        <source>%1 is the same as %2</source>
        <translation>%1は%2と同じです</translation>
    </message>
    <message>
        <source>%1 differs from %2 in 1 card</source>
        <translation>%1は%2と1種類のカードの枚数が異なります</translation>
    </message>
    <message>
        <source>%1 differs from %2 in %3 cards</source>
        <translation>%1は%2と%3種類のカードの枚数が異なります</translation>
    </message>
    <message>
        <source>%1 stopped at %2: a card can hold at most half of %3</source>
        <translation>%1は%2枚で止まりました：1種類のカードは%3の半分までです</translation>
    </message>
    <message>
        <source>%1 is empty; write the title, then a name or || for each of the %2 rows</source>
        <translation>%1が空です。タイトルを書き、続けて%2行それぞれに名前か || を書いてください</translation>
    </message>
    <message>
        <source>%1 has 1 card row; write || for each row without a card, up to row %2</source>
        <translation>%1にはカードの行が1行しかありません。%2行目まで、カードのない行には || を書いてください</translation>
    </message>
    <message>
        <source>%1 has %2 card rows; write || for each row without a card, up to row %3</source>
        <translation>%1にはカードの行が%2行しかありません。%3行目まで、カードのない行には || を書いてください</translation>
    </message>
    <message>
        <source>%1. Then press F5 to read the folder again: your changes are kept</source>
        <translation>%1。その後 F5 キーを押してフォルダーを読み直してください。変更はそのまま残ります</translation>
    </message>
    <message>
        <source>Start-up stopped: the folder could not be opened</source>
        <translation>起動を中止しました：フォルダーを開けませんでした</translation>
    </message>
    <message>
        <source>Start-up stopped: an interrupted Save could not be put right</source>
        <translation>起動を中止しました：中断された保存を修復できませんでした</translation>
    </message>
    <message>
        <source>%1 is missing from %2</source>
        <translation>%2に%1がありません</translation>
    </message>
    <message>
        <source>Start-up stopped: %1 could not be read</source>
        <translation>起動を中止しました：%1を読み込めませんでした</translation>
    </message>
    <message>
        <source>No grid: %1 could not be read. Save will write both %1 and %2, the Default deck with one copy of each card that is not barred</source>
        <translation>グリッドがありません：%1を読み込めませんでした。保存すると%1と%2の両方を書き込み、デフォルトデッキは禁止以外のカード各1枚になります</translation>
    </message>
    <message>
        <source>+ %1 in %2</source>
        <translation>+ %2の%1</translation>
    </message>
    <message>
        <source>- %1 in %2</source>
        <translation>- %2の%1</translation>
    </message>
    <message>
        <source>Barred: always saved as 0</source>
        <translation>禁止：常に0として保存されます</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>%1 = %2 in %3</source>
        <translation>%3の%1 = %2</translation>
    </message>
    <message>
        <source>Set to %1 in %2</source>
        <translation>%2の枚数を%1に設定</translation>
    </message>
    <message>
        <source>Delete in %1</source>
        <translation>%1の枚数を消去</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>%1に貼り付け</translation>
    </message>
    <message>
        <source>Fill down</source>
        <translation>下方向へコピー</translation>
    </message>
    <message>
        <source>Fill right</source>
        <translation>右方向へコピー</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>ズーム %1%</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: type a whole number from 0 to %2</source>
        <translation>「%1」は枚数ではありません：0から%2までの整数を入力してください</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds something other than whole numbers from 0 to %1</source>
        <translation>貼り付けませんでした：クリップボードに0から%1までの整数以外のものが含まれています</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard&apos;s counts run past the grid&apos;s last row or deck</source>
        <translation>貼り付けませんでした：クリップボードの枚数がグリッドの最後の行または最後のデッキを越えています</translation>
    </message>
    <message>
        <source>Count of %1 in %2</source>
        <translation>%2の%1の枚数</translation>
    </message>
    <message>
        <source>Empty %1</source>
        <translation>%1を空にする</translation>
    </message>
    <message>
        <source>AI Randomdeck</source>
        <translation>AIランダム</translation>
    </message>
    <message>
        <source>what Save changed</source>
        <translation>保存による変更</translation>
    </message>
    <message>
        <source>Copy %1 to</source>
        <translation>%1のコピー先</translation>
    </message>
    <message>
        <source>Every palette (%1 to %2)</source>
        <translation>すべてのパレット（%1～%2）</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>%1を%2にコピー</translation>
    </message>
    <message>
        <source>Copy %1 to every palette</source>
        <translation>%1をすべてのパレットにコピー</translation>
    </message>
    <message>
        <source>Copy %1 as text</source>
        <translation>%1をテキストとしてコピー</translation>
    </message>
    <message>
        <source>Paste text into %1</source>
        <translation>%1にテキストを貼り付け</translation>
    </message>
    <message>
        <source>Copy all decks as text</source>
        <translation>すべてのデッキをテキストとしてコピー</translation>
    </message>
    <message>
        <source>Paste decks as text</source>
        <translation>テキストからデッキを貼り付け</translation>
    </message>
    <message>
        <source>This line was not taken:</source>
        <translation>次の行は取り込まれませんでした：</translation>
    </message>
    <message>
        <source>These lines were not taken:</source>
        <translation>次の行は取り込まれませんでした：</translation>
    </message>
    <message>
        <source>no card of that name</source>
        <translation>その名前のカードがありません</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Line %1 (%2): %3</source>
        <translation>%1行目（%2）：%3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>Quit without saving? Your changes to %1 will be lost.</source>
        <translation>%1への変更は失われます。保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>Open another character…</source>
        <translation>別のキャラクターを開く…</translation>
    </message>
    <message>
        <source>Read the folder again</source>
        <translation>フォルダーを読み直す</translation>
    </message>
    <message>
        <source>Open a character folder</source>
        <translation>キャラクターのフォルダーを開く</translation>
    </message>
    <message>
        <source>Read the folder again, keeping your changes to %1</source>
        <translation>フォルダーを読み直し、%1への変更はそのまま残しました</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>やり直しました：%1</translation>
    </message>
    <message>
        <source>%1 was cleared</source>
        <translation>%1をクリアしました</translation>
    </message>
    <message>
        <source>%1 were cleared</source>
        <translation>%1をクリアしました</translation>
    </message>
    <message>
        <source>%1 was reset</source>
        <translation>%1をリセットしました</translation>
    </message>
    <message>
        <source>Barred cards were set to 0</source>
        <translation>禁止カードを0にしました</translation>
    </message>
    <message>
        <source>barred cards were set to 0</source>
        <translation>禁止カードを0にしました</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Saved. %1</source>
        <translation>保存しました。%1</translation>
    </message>
    <message>
        <source>An interrupted Save was completed</source>
        <translation>中断された保存を完了しました</translation>
    </message>
    <message>
        <source>An interrupted Save was undone</source>
        <translation>中断された保存を取り消しました</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and why it is left</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>An interrupted Save left files that could not be removed: %1</source>
        <translation>中断された保存で、削除できないファイルが残りました：%1</translation>
    </message>
    <message>
        <source>%1 was changed by another program after deckedit read it. Save over it?</source>
        <translation>%1は、deckedit が読み込んだ後に別のプログラムで変更されました。上書き保存しますか？</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を削除できません。%2</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>フォルダー「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Another deckedit is saving in this folder. Try again.</source>
        <translation>このフォルダーでは別の deckedit が保存中です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot restore file &quot;%1&quot; from &quot;%2&quot;. %3</source>
        <translation>ファイル「%1」を「%2」から元に戻せません。%3</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message and its full stop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Read the folder again</source>
        <comment>the folder was read again</comment>
        <translation>フォルダーを読み直しました</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>two notices in one line</comment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Open a character</source>
        <translation>キャラクターを開く</translation>
    </message>
    <message>
        <source>This editor needs a character folder holding names.txt and deck.dat.</source>
        <translation>このエディターには、names.txt と deck.dat があるキャラクターのフォルダーが必要です。</translation>
    </message>
    <message>
        <source>Open a character folder…</source>
        <translation>キャラクターのフォルダーを開く…</translation>
    </message>
    <message>
        <source>Folders opened lately:</source>
        <translation>最近開いたフォルダー：</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1を開く</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Each deck must include at least five different cards. No card can take up more than half of the deck.</source>
        <translation>各デッキには5種類以上のカードが必要です。どのカードもデッキの半分を超えることはできません。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Character Configuration : Ostrid</source>
        <translation>キャラクター設定 : Ostrid</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a tooltip and its key</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>AI Randomdeck</source>
        <translation>AIランダム</translation>
    </message>
    <message>
        <source>Checks the decks, writes deck.dat and cfg.txt, and closes</source>
        <translation>デッキを確認し、deck.dat と cfg.txt を書き込んで閉じます</translation>
    </message>
    <message>
        <source>Closes without writing anything</source>
        <translation>何も書き込まずに閉じます</translation>
    </message>
    <message>
        <source>Fills cards 1 to 24 of the AI deck at random, then saves as Save does and closes</source>
        <translation>AI デッキの1～24行目のカードをランダムに埋め、「保存」と同じように保存して閉じます</translation>
    </message>
    <message>
        <source>Opens the folder dialog</source>
        <translation>フォルダーを選ぶダイアログを開きます</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直す：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Save and keep editing</source>
        <translation>保存して編集を続ける</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空にする</translation>
    </message>
    <message>
        <source>Sets every card of %1 to 0</source>
        <translation>%1のカードの枚数をすべて0にします</translation>
    </message>
</context>
</TS>
