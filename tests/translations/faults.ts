<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TForm1</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
    <message>
        <source>Sets every card of %1 to 0</source>
        <translation>すべてのカードを 0 にします</translation>
    </message>
    <message>
        <source>%2 of %1 and %3</source>
        <translation>%3 と %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cards in %1</source>
        <translation>
            <numerusform>%n 枚</numerusform>
        </translation>
    </message>
</context>
</TS>
