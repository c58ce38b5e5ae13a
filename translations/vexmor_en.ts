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
    <name>CDataExchange</name>
    <message>
        <source>数字を入力してください。</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>CVexmorView</name>
    <message>
        <source>Readme.txt</source>
        <translation>Readme.en.txt</translation>
    </message>
    <message>
        <source>インチ表示の場合は100を入力してください。</source>
        <translation>For a tyre sized in inches, enter 100.</translation>
    </message>
    <message>
        <source>インチ表示の場合はinch→mmボタンを押してください。</source>
        <translation>For a tyre sized in inches, enter its width in inches and press the inch→mm button.</translation>
    </message>
    <message>
        <source>タイヤ銘柄で異なるため、カタログなどから正確な数値がわかっている場合は直接入力してください。</source>
        <translation>It differs between tyre makes: when you know the exact figure, from a catalogue for example, enter it here.</translation>
    </message>
</context>
<context>
    <name>FileErrorMessages</name>
    <message>
        <source>ｴﾗｰはありませんでした。</source>
        <translation>No error occurred.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。</source>
        <translation>An unknown error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>%1 が見つかりませんでした。</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>%1 には無効なﾊﾟｽが含まれています。</source>
        <translation>%1 contains an invalid path.</translation>
    </message>
    <message>
        <source>開いているﾌｧｲﾙが多すぎるため、%1 を開けませんでした。</source>
        <translation>%1 could not be opened because there are too many open files.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽは拒否されました。</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>%1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。</source>
        <translation>An invalid file handle was associated with %1.</translation>
    </message>
    <message>
        <source>現在のﾃﾞｨﾚｸﾄﾘ %1 は削除できませんでした。</source>
        <translation>The current directory %1 could not be removed.</translation>
    </message>
    <message>
        <source>%1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。</source>
        <translation>%1 could not be created because the directory is full.</translation>
    </message>
    <message>
        <source>%1 のｼｰｸに失敗しました。</source>
        <translation>A seek failed on %1.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。</source>
        <translation>A hardware I/O error was reported while accessing %1.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽ中に共有違反が発生しました。</source>
        <translation>A sharing violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。</source>
        <translation>A locking violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。</source>
        <translation>The disk became full while accessing %1.</translation>
    </message>
    <message>
        <source>%1 の末尾以降にｱｸｾｽしようとしました。</source>
        <translation>An attempt was made to access %1 past its end.</translation>
    </message>
    <message>
        <source>予期しないﾌｧｲﾙ形式です。</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。</source>
        <translation>Failed to open the document.</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。</source>
        <translation>Failed to save the document.</translation>
    </message>
</context>
<context>
    <name>FrameworkStrings</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 への変更を保存しますか?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。</source>
        <translation>Failed to create an empty document.</translation>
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
    <name>MainForm</name>
    <message>
        <source>計算 (Enter)</source>
        <translation>Calc (Enter)</translation>
    </message>
    <message>
        <source>変速比</source>
        <translation>Gear ratios</translation>
    </message>
    <message>
        <source>減速比</source>
        <translation>Reduction ratios</translation>
    </message>
    <message>
        <source>1次</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>ドライブスプロケット</source>
        <translation>Drive sprocket</translation>
    </message>
    <message>
        <source>ドリブンスプロケット</source>
        <translation>Rear sprocket</translation>
    </message>
    <message>
        <source>2次</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>リヤタイヤサイズ</source>
        <translation>Rear tyre size</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>扁平率</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>リム径</source>
        <translation>Rim</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>O.D.</translation>
    </message>
    <message>
        <source>レブリミット</source>
        <translation>Rev limit</translation>
    </message>
    <message>
        <source>最高速</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>車名</source>
        <translation>Name</translation>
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
