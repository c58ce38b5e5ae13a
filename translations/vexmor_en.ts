<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LanguageCommands</name>
    <message>
        <source>次回の起動から日本語で表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次回の起動から英語 (English) で表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語の設定を設定ﾌｧｲﾙに保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
