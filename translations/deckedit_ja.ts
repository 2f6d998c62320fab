<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</context>
</TS>
