<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TForm1</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sets every card of %1 to 0</source>
        <translation>%1 のカードをすべて 0 にします</translation>
    </message>
    <message numerus="yes">
        <source>%n cards in %1</source>
        <translation>
            <numerusform>%1 に %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone from the code</source>
        <translation type="vanished">コードから消えた</translation>
    </message>
</context>
</TS>
