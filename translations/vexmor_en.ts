<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Vexmor のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Vexmor</translation>
    </message>
    <message>
        <source>ギア比と最高速度の計算</source>
        <translation>Gear ratios and top speed</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>次回の起動から日本語で表示します。</source>
        <translation>Vexmor will speak Japanese (日本語) from the next start.</translation>
    </message>
    <message>
        <source>次回の起動から英語 (English) で表示します。</source>
        <translation>Vexmor will speak English from the next start.</translation>
    </message>
    <message>
        <source>言語の設定を設定ﾌｧｲﾙに保存できませんでした。</source>
        <translation>The language could not be saved in the settings file.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>新規作成(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>最近使ったﾌｧｲﾙ</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>常に最前面(&amp;T)</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>グラフ背景色(&amp;B)</source>
        <translation>Chart &amp;Background Colour</translation>
    </message>
    <message>
        <source>グラフ目盛線色(&amp;L)</source>
        <translation>Chart Grid &amp;Line Colour</translation>
    </message>
    <message>
        <source>グラフデータ色(&amp;D)</source>
        <translation>Chart &amp;Data Colour</translation>
    </message>
    <message>
        <source>Readme.txt の表示(&amp;R)</source>
        <translation>Show &amp;Readme.en.txt</translation>
    </message>
    <message>
        <source>Vexmor のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Vexmor...</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Vexmor
Untitle

Vexmorファイル (*.vxm)
.vxm
Vexmor.Document
Vexmor Document</source>
        <translation>Vexmor
Untitled

Vexmor Files (*.vxm)
.vxm
Vexmor.Document
Vexmor Document</translation>
    </message>
    <message>
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
</context>
</TS>
