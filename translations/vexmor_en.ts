<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccelerationInputs</name>
    <message>
        <source>トルクカーブの %1 行目: %2</source>
        <translation>Torque curve, row %1: %2</translation>
    </message>
    <message>
        <source>トルクカーブ:</source>
        <translation>Torque curve:</translation>
    </message>
    <message>
        <source>駆動系の効率(&amp;E):</source>
        <translation>Drivetrain &amp;efficiency:</translation>
    </message>
    <message>
        <source>車体・ライダー・燃料の質量(&amp;M):</source>
        <translation>&amp;Mass of bike, rider and fuel:</translation>
    </message>
    <message>
        <source>CdA (空気抵抗係数×前面投影面積)(&amp;D):</source>
        <translation>C&amp;dA (drag coefficient × frontal area):</translation>
    </message>
    <message>
        <source>伏せたスポーツバイクで約 0.30、アップライトなネイキッドで約 0.55</source>
        <translation>Tucked sport bike about 0.30, upright naked about 0.55</translation>
    </message>
    <message>
        <source>転がり抵抗係数(&amp;R):</source>
        <translation>&amp;Rolling resistance:</translation>
    </message>
    <message>
        <source>空気密度(&amp;A):</source>
        <translation>&amp;Air density:</translation>
    </message>
    <message>
        <source>発進時の加速度の上限(&amp;L):</source>
        <translation>&amp;Launch limit:</translation>
    </message>
    <message>
        <source>シフト時間(&amp;T):</source>
        <translation>Shift &amp;time:</translation>
    </message>
    <message>
        <source>回転数 (rpm)</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>トルク (N·m)</source>
        <translation>Torque (N·m)</translation>
    </message>
    <message>
        <source>ファイルから読み込む(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>数を入力してください</source>
        <translation>enter a number</translation>
    </message>
    <message>
        <source>ファイルの2列目の単位。出力は N·m のトルクに換算します</source>
        <translation>The unit of the file&apos;s second column. Power is converted to torque in N·m</translation>
    </message>
    <message>
        <source>2列目: 見出しの単位</source>
        <translation>Column 2: unit from the header</translation>
    </message>
    <message>
        <source>2列目: トルク N·m</source>
        <translation>Column 2: torque N·m</translation>
    </message>
    <message>
        <source>2列目: 出力 kW</source>
        <translation>Column 2: power kW</translation>
    </message>
    <message>
        <source>2列目: 出力 PS</source>
        <translation>Column 2: power PS</translation>
    </message>
    <message>
        <source>2列目: 出力 hp</source>
        <translation>Column 2: power hp</translation>
    </message>
    <message>
        <source>自動 (最大トルクの回転数)</source>
        <translation>Auto (the peak torque&apos;s rpm)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>発進回転数(&amp;N):</source>
        <translation>Launch &amp;rpm:</translation>
    </message>
    <message>
        <source>スピードリミッター(&amp;S):</source>
        <translation>&amp;Speed limiter:</translation>
    </message>
    <message>
        <source>2列目: トルク lb·ft</source>
        <translation>Column 2: torque lb·ft</translation>
    </message>
    <message>
        <source>2列目: トルク kgf·m</source>
        <translation>Column 2: torque kgf·m</translation>
    </message>
</context>
<context>
    <name>AccelerationTab</name>
    <message>
        <source>表をCSVで保存(&amp;V)...</source>
        <translation>Save table as CS&amp;V...</translation>
    </message>
    <message>
        <source>グラフをPNGで保存(&amp;G)...</source>
        <translation>Save chart as PN&amp;G...</translation>
    </message>
    <message>
        <source>加速を計算するには、エンジンのトルクカーブ (回転数と N·m の組を2点以上) を表に入力するか、ファイルから読み込んでください。</source>
        <translation>To work out acceleration, type the engine&apos;s torque curve (at least two pairs of rpm and N·m) into the table, or import it from a file.</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>この設定</source>
        <translation>This setup</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>駆動力の単位(&amp;F):</source>
        <translation>&amp;Force unit:</translation>
    </message>
    <message>
        <source>トルクカーブがありません。加速を比較するには、その車両に追加してください。</source>
        <translation>No torque curve: add one to that bike to compare acceleration.</translation>
    </message>
</context>
<context>
    <name>AccelerationTexts</name>
    <message>
        <source>ギア</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>最大駆動力 (%1)</source>
        <translation>Largest thrust (%1)</translation>
    </message>
    <message>
        <source>その速度 (%1)</source>
        <translation>At speed (%1)</translation>
    </message>
    <message>
        <source>シフト速度 (%1)</source>
        <translation>Shift speed (%1)</translation>
    </message>
    <message>
        <source>シフト回転数 (rpm)</source>
        <translation>Shift rpm</translation>
    </message>
    <message>
        <source>シフト後の回転数 (rpm)</source>
        <translation>Rpm after shift</translation>
    </message>
</context>
<context>
    <name>BikeSidecar</name>
    <message>
        <source>正の数</source>
        <translation>a positive number</translation>
    </message>
    <message>
        <source>0 以上の数</source>
        <translation>a number of 0 or more</translation>
    </message>
    <message>
        <source>正の整数</source>
        <translation>a positive whole number</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>オブジェクト</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>&quot;gearbox&quot;、&quot;rear_wheel&quot;、&quot;front_wheel&quot; のいずれか</source>
        <translation>one of &quot;gearbox&quot;, &quot;rear_wheel&quot;, &quot;front_wheel&quot;</translation>
    </message>
    <message>
        <source>[表示速度, GPS 速度] (どちらも正の数) の配列</source>
        <translation>an array of [dash speed, GPS speed] (both positive numbers)</translation>
    </message>
    <message>
        <source>追加データのファイル %1 を読めません: %2
チェーン、スピードメーター、タイヤの追加データは空のままで、このファイルは書き換えません。</source>
        <translation>Cannot read the extras file %1: %2
The chain, speedometer and tyre extras stay empty, and this file is not rewritten.</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>入れ子が深すぎます。</source>
        <translation>arrays or objects are nested too deeply.</translation>
    </message>
    <message>
        <source>JSON のオブジェクト ({…}) ではありません。</source>
        <translation>it is not a JSON object ({…}).</translation>
    </message>
    <message>
        <source>JSON として読めません。</source>
        <translation>this is not valid JSON.</translation>
    </message>
    <message>
        <source>数値が大きすぎます。</source>
        <translation>a number is too large.</translation>
    </message>
    <message>
        <source>%1 は%2でなければなりません。</source>
        <translation>%1 must be %2.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>1 MiB を超えています。</source>
        <translation>it is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>%1 行目: キー &quot;%2&quot; が同じオブジェクトに2回あります。</source>
        <translation>line %1: the key &quot;%2&quot; appears twice in one object.</translation>
    </message>
    <message>
        <source>追加データのファイル %1 を読めません: %2</source>
        <translation>Cannot read the extras file %1: %2</translation>
    </message>
</context>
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
    <name>CProfile</name>
    <message>
        <source>vexmor: 設定ファイル %1 は 1 MiB を超えているため読みません。既定の設定で動作し、このファイルには書き込みません。
</source>
        <translation>vexmor: the settings file %1 is larger than 1 MiB and is not read. Vexmor runs with the default settings and does not write to this file.
</translation>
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
    <name>ChainFitter</name>
    <message>
        <source>チェーンのピッチ</source>
        <translation>Chain pitch</translation>
    </message>
    <message>
        <source>チェーンのリンク数</source>
        <translation>Chain links</translation>
    </message>
    <message>
        <source>アジャスターの後ろへの余裕</source>
        <translation>Adjuster room backwards</translation>
    </message>
    <message>
        <source>アジャスターの前への余裕</source>
        <translation>Adjuster room forwards</translation>
    </message>
</context>
<context>
    <name>ChainInputs</name>
    <message>
        <source>ピッチを入力</source>
        <translation>Pitch typed in</translation>
    </message>
    <message>
        <source>チェーンサイズ(&amp;S):</source>
        <translation>Chain &amp;size:</translation>
    </message>
    <message>
        <source>ピッチ(&amp;P):</source>
        <translation>&amp;Pitch:</translation>
    </message>
    <message>
        <source>リンク数(&amp;L):</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>アジャスターの残り 後ろへ(&amp;B):</source>
        <translation>Adjuster room &amp;back:</translation>
    </message>
    <message>
        <source>アジャスターの残り 前へ(&amp;W):</source>
        <translation>Adjuster room for&amp;ward:</translation>
    </message>
</context>
<context>
    <name>ColumnMappingDialog</name>
    <message>
        <source>CSV の列の指定</source>
        <translation>CSV columns</translation>
    </message>
    <message>
        <source>このファイルの形式はわかりませんでした。各値が何列目にあるかを指定してください。</source>
        <translation>The format of this file is not one Vexmor knows. Say which column holds each figure.</translation>
    </message>
    <message>
        <source>カンマ (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>セミコロン (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>タブ</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>区切り(&amp;S):</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>小数点はカンマ(&amp;D)</source>
        <translation>&amp;Decimal comma</translation>
    </message>
    <message>
        <source>データの前の行数(&amp;K):</source>
        <translation>Lines to s&amp;kip:</translation>
    </message>
    <message>
        <source>時刻 (秒) の列(&amp;T):</source>
        <translation>&amp;Time (s) column:</translation>
    </message>
    <message>
        <source>速度の列(&amp;P):</source>
        <translation>S&amp;peed column:</translation>
    </message>
    <message>
        <source>ノット</source>
        <translation>knots</translation>
    </message>
    <message>
        <source>速度の単位(&amp;U):</source>
        <translation>Speed &amp;unit:</translation>
    </message>
    <message>
        <source>回転数の列(&amp;R):</source>
        <translation>&amp;rpm column:</translation>
    </message>
    <message>
        <source>ラップの列(&amp;L):</source>
        <translation>&amp;Lap column:</translation>
    </message>
    <message>
        <source>距離 (m) の列(&amp;I):</source>
        <translation>D&amp;istance (m) column:</translation>
    </message>
    <message>
        <source>時刻 (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>速度 (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>回転数</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>距離 (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>最初の %1 行をこの指定で読んだ結果:</source>
        <translation>The first %1 lines read with these columns:</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>出力ﾌｧｲﾙの名前がありません。</source>
        <translation>No output file was named.</translation>
    </message>
    <message>
        <source>標準出力</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>CruiseSpeed</name>
    <message>
        <source>巡航速度 %1 は有限の数ではありません</source>
        <translation>The cruising speed %1 is not a finite number</translation>
    </message>
    <message>
        <source>巡航速度 %1 は 0 より大きくなければなりません</source>
        <translation>The cruising speed %1 must be more than 0</translation>
    </message>
    <message>
        <source>巡航速度 %1 は %2 km/h を超えています</source>
        <translation>The cruising speed %1 is above %2 km/h</translation>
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
    <message>
        <source>%1 はｷﾞｱ比ﾌｧｲﾙそのものです。別の名前を付けてください。</source>
        <translation>%1 is the gearing file itself; give it another name.</translation>
    </message>
    <message>
        <source>%1 はｷﾞｱ比ﾌｧｲﾙの追加ﾃﾞｰﾀのﾌｧｲﾙです。別の名前を付けてください。</source>
        <translation>%1 is the gearing file&apos;s extras file; give it another name.</translation>
    </message>
    <message>
        <source>%1 の読み手がﾊﾟｲﾌﾟを閉じました。</source>
        <translation>The reader of %1 closed the pipe.</translation>
    </message>
    <message>
        <source>%1 はﾌｫﾙﾀﾞｰです。ﾌｧｲﾙの名前を指定してください。</source>
        <translation>%1 is a folder. Give the name of a file.</translation>
    </message>
    <message>
        <source>%1 は FIFO ですが、読んでいるﾌﾟﾛｾｽがありません。</source>
        <translation>%1 is a FIFO that no process is reading.</translation>
    </message>
    <message>
        <source>%1 は通常のﾌｧｲﾙではありません。</source>
        <translation>%1 is not a regular file.</translation>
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
    <name>GearAnalysis</name>
    <message>
        <source>1速</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2速</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3速</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4速</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>5速</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>6速</source>
        <translation>6th</translation>
    </message>
    <message>
        <source>%1速</source>
        <translation>gear %1</translation>
    </message>
</context>
<context>
    <name>GearAnalysisLink</name>
    <message>
        <source>追加データのファイル %1 は読めませんでした。このファイルを新しい追加データで置き換えますか?</source>
        <translation>The extras file %1 could not be read. Replace it with the new extras?</translation>
    </message>
</context>
<context>
    <name>GearAnalysisWindow</name>
    <message>
        <source>単位(&amp;U):</source>
        <translation>&amp;Units:</translation>
    </message>
    <message>
        <source>巡航速度(&amp;R):</source>
        <translation>C&amp;ruising speed:</translation>
    </message>
    <message>
        <source>ファイルと比較(&amp;F)...</source>
        <translation>Compare with &amp;File...</translation>
    </message>
    <message>
        <source>保存版と比較(&amp;D)</source>
        <translation>Compare with Save&amp;d Version</translation>
    </message>
    <message>
        <source>比較をやめる(&amp;X)</source>
        <translation>&amp;Stop Comparing</translation>
    </message>
    <message>
        <source>比較するファイルを開く</source>
        <translation>Open a File to Compare</translation>
    </message>
    <message>
        <source>Vexmorファイル (*.vxm)</source>
        <translation>Vexmor Files (*.vxm)</translation>
    </message>
    <message>
        <source>表をコピー(&amp;C)</source>
        <translation>&amp;Copy Table</translation>
    </message>
    <message>
        <source>表をCSVで保存(&amp;V)...</source>
        <translation>Save Table as CS&amp;V...</translation>
    </message>
    <message>
        <source>グラフをPNGで保存(&amp;P)...</source>
        <translation>Save Chart as &amp;PNG...</translation>
    </message>
    <message>
        <source>ギア解析</source>
        <translation>Gear Analysis</translation>
    </message>
    <message>
        <source>比較対象: </source>
        <translation>Compared with: </translation>
    </message>
    <message>
        <source>このﾄﾞｷｭﾒﾝﾄはまだ保存されていないので、保存版と比較できません。</source>
        <translation>This document has not been saved yet, so there is no saved version to compare with.</translation>
    </message>
    <message>
        <source>表をCSVで保存</source>
        <translation>Save Table as CSV</translation>
    </message>
    <message>
        <source>CSVファイル (*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>グラフをPNGで保存</source>
        <translation>Save Chart as PNG</translation>
    </message>
    <message>
        <source>PNG画像 (*.png)</source>
        <translation>PNG Images (*.png)</translation>
    </message>
    <message>
        <source>無題の車両には保存版がないので、保存版との比較をやめました。</source>
        <translation>An untitled bike has no saved version, so the comparison with the saved version has stopped.</translation>
    </message>
    <message>
        <source>印刷(&amp;I)...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>PDFで保存(&amp;E)...</source>
        <translation>Sav&amp;e as PDF...</translation>
    </message>
    <message>
        <source>プリンタが見つかりません。「PDFで保存」でPDFにしてから印刷してください。</source>
        <translation>No printer was found. Save the sheet with “Save as PDF” and print the PDF instead.</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The sheet could not be printed.</translation>
    </message>
    <message>
        <source>PDFで保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDFファイル (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>ギア(&amp;1)</source>
        <translation>Gears (&amp;1)</translation>
    </message>
    <message>
        <source>スプロケットとチェーン(&amp;2)</source>
        <translation>Sprockets &amp;&amp; chain (&amp;2)</translation>
    </message>
    <message>
        <source>スピードメーター(&amp;3)</source>
        <translation>Speedometer (&amp;3)</translation>
    </message>
    <message>
        <source>加速(&amp;4)</source>
        <translation>Acceleration (&amp;4)</translation>
    </message>
    <message>
        <source>トルクカーブを読み込む</source>
        <translation>Import torque curve</translation>
    </message>
    <message>
        <source>テキストファイル (*.csv *.txt)</source>
        <translation>Text files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>比較できる設定は現在の車両を含めて%1つまでです。いずれかを外してから追加してください。</source>
        <translation>At most %1 setups, the open bike included, can be compared. Remove one before adding another.</translation>
    </message>
    <message>
        <source>比較する設定</source>
        <translation>Compared setups</translation>
    </message>
    <message>
        <source>外す(&amp;E)</source>
        <translation>R&amp;emove</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>後へ</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>比較する設定:</source>
        <translation>Compared setups:</translation>
    </message>
    <message>
        <source>走行ログを読み込む</source>
        <translation>Import a ride log</translation>
    </message>
    <message>
        <source>走行ログ (*.csv *.txt *.gpx *.nmea *.nma *.log);;すべてのファイル (*)</source>
        <translation>Ride logs (*.csv *.txt *.gpx *.nmea *.nma *.log);;All files (*)</translation>
    </message>
    <message>
        <source>走行ログ(&amp;5)</source>
        <translation>Ride (&amp;5)</translation>
    </message>
</context>
<context>
    <name>GearTable</name>
    <message>
        <source>ギア</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>総減速比</source>
        <translation>Overall ratio</translation>
    </message>
    <message>
        <source>1000rpmあたりの速度 (%1)</source>
        <translation>Speed per 1000 rpm (%1)</translation>
    </message>
    <message>
        <source>レブリミットでの速度 (%1)</source>
        <translation>Speed at the rev limit (%1)</translation>
    </message>
    <message>
        <source>%1 %2での回転数 (rpm)</source>
        <translation>Engine speed at %1 %2 (rpm)</translation>
    </message>
    <message>
        <source>シフトアップ後の回転数 (rpm)</source>
        <translation>After the upshift (rpm)</translation>
    </message>
    <message>
        <source>シフトアップでの回転落差 (rpm)</source>
        <translation>Drop at the upshift (rpm)</translation>
    </message>
    <message>
        <source>変速比が入力されたギアがありません</source>
        <translation>No gear has a ratio</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 基準</source>
        <translation>%1 reference</translation>
    </message>
    <message>
        <source>%1 変化 (%)</source>
        <translation>%1 change (%)</translation>
    </message>
    <message>
        <source>%1 レブリミットを超える回転数です</source>
        <translation>%1 above the rev limit</translation>
    </message>
    <message>
        <source>括弧内は順に %1 の値と、%2 に対する変化です</source>
        <translation>In parentheses, in this order: the figure of %1 and its change against %2</translation>
    </message>
</context>
<context>
    <name>GearingCheck</name>
    <message>
        <source>%1の変速比</source>
        <translation>%1 gear ratio</translation>
    </message>
    <message>
        <source>一次減速比</source>
        <translation>Primary ratio</translation>
    </message>
    <message>
        <source>二次減速比</source>
        <translation>Secondary ratio</translation>
    </message>
    <message>
        <source>タイヤ外径</source>
        <translation>Tyre outer diameter</translation>
    </message>
    <message>
        <source>レブリミット</source>
        <translation>Rev limit</translation>
    </message>
</context>
<context>
    <name>GearingSheet</name>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>ファイル: (未保存)</source>
        <translation>File: (not saved)</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>変速比 (1速～6速)</source>
        <translation>Gear ratios (1st–6th)</translation>
    </message>
    <message>
        <source>一次減速比</source>
        <translation>Primary ratio</translation>
    </message>
    <message>
        <source>スプロケット (ドライブ / ドリブン)</source>
        <translation>Sprockets (drive / driven)</translation>
    </message>
    <message>
        <source>二次減速比</source>
        <translation>Secondary ratio</translation>
    </message>
    <message>
        <source>タイヤ</source>
        <translation>Tyre</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>レブリミット</source>
        <translation>Rev limit</translation>
    </message>
    <message>
        <source>最高速度</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>巡航速度</source>
        <translation>Cruising speed</translation>
    </message>
    <message>
        <source>比較対象</source>
        <translation>Compared with</translation>
    </message>
    <message>
        <source>気になる点</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>気になる点はありません。</source>
        <translation>Nothing looks unusual.</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>トルクカーブ</source>
        <translation>Torque curve</translation>
    </message>
    <message>
        <source>%1 点、最大 %2 N·m (%3 rpm)</source>
        <translation>%1 points, peak %2 N·m at %3 rpm</translation>
    </message>
    <message>
        <source>質量 (車体・ライダー・燃料)</source>
        <translation>Mass (bike, rider, fuel)</translation>
    </message>
    <message>
        <source>駆動系の効率</source>
        <translation>Drivetrain efficiency</translation>
    </message>
    <message>
        <source>CdA</source>
        <translation>CdA</translation>
    </message>
    <message>
        <source>転がり抵抗係数</source>
        <translation>Rolling resistance</translation>
    </message>
    <message>
        <source>空気密度</source>
        <translation>Air density</translation>
    </message>
    <message>
        <source>発進時の加速度の上限</source>
        <translation>Launch limit</translation>
    </message>
    <message>
        <source>シフト時間</source>
        <translation>Shift time</translation>
    </message>
    <message>
        <source>比較対象 %1、差 %2</source>
        <translation>reference %1, change %2</translation>
    </message>
    <message>
        <source>比較対象にはトルクカーブがありません</source>
        <translation>The compared setup has no torque curve</translation>
    </message>
    <message>
        <source>シートを描けなかったので、PDF を作れませんでした。</source>
        <translation>The sheet could not be drawn, so no PDF was made.</translation>
    </message>
    <message>
        <source>トルクカーブがありません</source>
        <translation>No torque curve</translation>
    </message>
    <message>
        <source>%1、差 %2</source>
        <translation>%1, change %2</translation>
    </message>
    <message>
        <source>発進回転数</source>
        <translation>Launch rpm</translation>
    </message>
    <message>
        <source>自動 (最大トルクの回転数)</source>
        <translation>Auto (the peak torque&apos;s rpm)</translation>
    </message>
    <message>
        <source>スピードリミッター</source>
        <translation>Speed limiter</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>走行ログ: %1</source>
        <translation>Ride log: %1</translation>
    </message>
    <message>
        <source>ラップ %1</source>
        <translation>Lap %1</translation>
    </message>
    <message>
        <source>ログ全体</source>
        <translation>whole log</translation>
    </message>
    <message>
        <source>ギアの決め方: %1</source>
        <translation>How the gears were worked out: %1</translation>
    </message>
    <message>
        <source>赤: レブリミットを超えます (ストレートエンドではリミッターに当たります: より高いギアリングか、もう1段のギアが必要です)</source>
        <translation>Red: above the rev limit (on a straight&apos;s end it would hit the limiter: it needs a taller gearing or one more gear)</translation>
    </message>
    <message>
        <source>コーナーもストレートエンドもありません</source>
        <translation>No corner and no straight&apos;s end</translation>
    </message>
    <message>
        <source>ほかに %1 件あります (表を CSV で保存するとすべて入ります)</source>
        <translation>%1 more (the table saved as CSV holds them all)</translation>
    </message>
</context>
<context>
    <name>GearsPage</name>
    <message>
        <source>実測のロールアウトを使う(&amp;M)</source>
        <translation>Use the &amp;measured roll-out</translation>
    </message>
    <message>
        <source>スピードメーターのタブに入れた実測の外周で速度を計算します。オフのときはメインウィンドウと同じ数字です。</source>
        <translation>Works the speeds out on the roll-out measured on the Speedometer tab. Off, the figures equal the main window&apos;s.</translation>
    </message>
    <message>
        <source>気になる点はありません。</source>
        <translation>Nothing looks unusual.</translation>
    </message>
    <message>
        <source>この速度ではレブリミットを超えます</source>
        <translation>Above the rev limit at this speed</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
</context>
<context>
    <name>InputRanges</name>
    <message>
        <source>%1 %2 は %3 の範囲の外です</source>
        <translation>%1 %2 is outside the range %3</translation>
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
    <name>LapTimeRankPanel</name>
    <message>
        <source>読み込んだ周回のタイム順に並べる(&amp;O)</source>
        <translation>Rank by lap time on the imp&amp;orted lap</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%v / %m 組</source>
        <translation>%v / %m pairs</translation>
    </message>
    <message>
        <source>周回タイム順のスプロケット</source>
        <translation>Sprocket pairs by lap time</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>フロント / リア</source>
        <translation>Front / rear</translation>
    </message>
    <message>
        <source>周回タイム</source>
        <translation>Lap time</translation>
    </message>
    <message>
        <source>今の組み合わせとの差 (s)</source>
        <translation>Against the current pair (s)</translation>
    </message>
    <message>
        <source>%1 (今)</source>
        <translation>%1 (current)</translation>
    </message>
    <message>
        <source>走行ログタブで周回を読み込むと、表の組み合わせをその周回のタイム順に並べられます。</source>
        <translation>Import a ride on the Ride log tab to rank the grid&apos;s pairs by their lap time on it.</translation>
    </message>
    <message>
        <source>周回タイムで並べるには、加速タブでトルクカーブを入れてください。</source>
        <translation>Ranking by lap time needs a torque curve: enter one on the Acceleration tab.</translation>
    </message>
    <message>
        <source>%1 組の組み合わせで周回を走らせています...</source>
        <translation>Riding the lap on %1 pairs...</translation>
    </message>
    <message>
        <source>表の %1 組 (チェーンが収まらない組は除く) を、読み込んだ周回のシミュレーションでタイム順に並べます。</source>
        <translation>Ranks the grid&apos;s %1 pairs (less those the chain cannot fit) by their simulated lap time on the imported lap.</translation>
    </message>
    <message>
        <source>速い順。クリックするとギアタブで比較します。</source>
        <translation>Fastest first. Click a pair to compare it on the Gears tab.</translation>
    </message>
</context>
<context>
    <name>LapTimeWording</name>
    <message>
        <source>%1: 周回タイム %2 (%3 s)</source>
        <translation>%1: lap time %2 (%3 s)</translation>
    </message>
    <message>
        <source>ここで最速: %1、%2 s</source>
        <translation>Fastest here: %1, %2 s</translation>
    </message>
    <message>
        <source>ログの周回に対するモデル: %1 %。コーナーで %2 g、ブレーキで %3 g を使っています</source>
        <translation>Model against your lap: %1 %. You used %2 g in corners and %3 g braking</translation>
    </message>
</context>
<context>
    <name>LapTrack</name>
    <message>
        <source>周回の距離が短すぎてシミュレーションできません</source>
        <translation>The lap is too short to simulate</translation>
    </message>
    <message>
        <source>GPS の位置が速度と合わないので (位置では %1 km、速度では %2 km)、周回をシミュレーションできません</source>
        <translation>The GPS positions do not match the speeds (%1 km by the positions, %2 km by the speeds), so the lap cannot be simulated</translation>
    </message>
    <message>
        <source>周回が長すぎてシミュレーションできません (%1 km、%2 km まで)</source>
        <translation>The lap is too long to simulate (%1 km; %2 km at most)</translation>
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
    <message>
        <source>ギア解析(&amp;G)...	Ctrl+G</source>
        <translation>&amp;Gear Analysis...	Ctrl+G</translation>
    </message>
</context>
<context>
    <name>PairedSave</name>
    <message>
        <source>追加データのファイル %1 はギア比ファイルより古いままです。前回の保存が途中で止まり、そのとき保存した追加データを置けませんでした。</source>
        <translation>The extras file %1 is older than the gearing file: the last save stopped half-way, and the extras saved with it could not be put in place.</translation>
    </message>
</context>
<context>
    <name>PerformanceCommand</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>トルクカーブがありません (--torque で指定するか、サイドカーファイルに入れてください)</source>
        <translation>No torque curve (give one with --torque or in the sidecar file)</translation>
    </message>
    <message>
        <source>トルクカーブがありません。加速を比較するには、その車両に追加してください。</source>
        <translation>No torque curve: add one to that bike to compare acceleration.</translation>
    </message>
</context>
<context>
    <name>PerformanceFigures</name>
    <message>
        <source>最高速</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>0–60 mph</source>
        <translation>0–60 mph</translation>
    </message>
    <message>
        <source>0–100 km/h</source>
        <translation>0–100 km/h</translation>
    </message>
    <message>
        <source>0–200 km/h</source>
        <translation>0–200 km/h</translation>
    </message>
    <message>
        <source>400 m のタイム</source>
        <translation>400 m time</translation>
    </message>
    <message>
        <source>400 m の速度</source>
        <translation>400 m speed</translation>
    </message>
    <message>
        <source>発進回転数</source>
        <translation>Launch rpm</translation>
    </message>
    <message>
        <source>到達しない</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>どのギアでも走り出せません</source>
        <translation>No gear can move the bike</translation>
    </message>
    <message>
        <source>%1、回転数の上限で頭打ち</source>
        <translation>%1, held by the rev limit</translation>
    </message>
    <message>
        <source>%1、スピードリミッターで頭打ち</source>
        <translation>%1, held by the speed limiter</translation>
    </message>
    <message>
        <source>%1、空気抵抗で頭打ち</source>
        <translation>%1, held by air drag</translation>
    </message>
</context>
<context>
    <name>PerformanceInputs</name>
    <message>
        <source>質量</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>駆動効率</source>
        <translation>Drivetrain efficiency</translation>
    </message>
    <message>
        <source>転がり抵抗係数</source>
        <translation>Rolling resistance</translation>
    </message>
    <message>
        <source>空気密度</source>
        <translation>Air density</translation>
    </message>
    <message>
        <source>発進加速の上限</source>
        <translation>Launch limit</translation>
    </message>
    <message>
        <source>変速時間</source>
        <translation>Shift time</translation>
    </message>
    <message>
        <source>発進回転数</source>
        <translation>Launch rpm</translation>
    </message>
    <message>
        <source>スピードリミッター</source>
        <translation>Speed limiter</translation>
    </message>
</context>
<context>
    <name>PerformanceModel</name>
    <message>
        <source>トルクカーブがありません</source>
        <translation>No torque curve</translation>
    </message>
    <message>
        <source>ギア比と減速比から速度が求まりません</source>
        <translation>The gear and reduction ratios give no road speed</translation>
    </message>
    <message>
        <source>発進回転数 %1 rpm がエンジンの上限 %2 rpm を超えています</source>
        <translation>The launch rpm of %1 rpm is above the engine&apos;s limit of %2 rpm</translation>
    </message>
</context>
<context>
    <name>PerformanceReport</name>
    <message>
        <source>  %1 → %2: %3, %4 rpm → %5 rpm%6
</source>
        <translation>  %1 → %2: %3, %4 rpm → %5 rpm%6
</translation>
    </message>
    <message>
        <source> (レブリミット)</source>
        <translation> (rev limit)</translation>
    </message>
    <message>
        <source>  最高速度: 走り出せません
</source>
        <translation>  Top speed: the bike cannot move off
</translation>
    </message>
    <message>
        <source>  最高速度: %1 (%2, %3)
</source>
        <translation>  Top speed: %1 (%2, %3)
</translation>
    </message>
    <message>
        <source>レブリミット</source>
        <translation>rev limit</translation>
    </message>
    <message>
        <source>空気抵抗</source>
        <translation>drag</translation>
    </message>
    <message>
        <source>スピードリミッター</source>
        <translation>Speed limiter</translation>
    </message>
    <message>
        <source>  発進回転数: %1 rpm
</source>
        <translation>  Launch rpm: %1 rpm
</translation>
    </message>
</context>
<context>
    <name>PerformanceSection</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>[回転数, トルク] の組の配列でなければなりません</source>
        <translation>must be an array of [rpm, torque] pairs</translation>
    </message>
    <message>
        <source>[回転数, トルク] の2つの数でなければなりません</source>
        <translation>must be two numbers, [rpm, torque]</translation>
    </message>
    <message>
        <source>オブジェクトでなければなりません</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>数でなければなりません</source>
        <translation>must be a number</translation>
    </message>
</context>
<context>
    <name>PlausibilityNotes</name>
    <message>
        <source>%1が有限の数ではありません (%2)</source>
        <translation>The %1 is not a finite number (%2)</translation>
    </message>
    <message>
        <source>%1が負の値です (%2)</source>
        <translation>The %1 is negative (%2)</translation>
    </message>
    <message>
        <source>%1 %2 %3 は普通の範囲 (%4～%5 %3) の外です</source>
        <translation>The %1 of %2 %3 is outside the usual range (%4–%5 %3)</translation>
    </message>
    <message>
        <source>%1の変速比 %2 が%3の %4 より小さくありません</source>
        <translation>The %1 gear ratio %2 is not smaller than the %3 gear ratio %4</translation>
    </message>
    <message>
        <source>入力された%1 %2 は%3から求めた %4 に置き換えられました</source>
        <translation>The typed %1 %2 was replaced by %4, worked out from the %3</translation>
    </message>
    <message>
        <source>%1の変速比</source>
        <translation>%1 gear ratio</translation>
    </message>
    <message>
        <source>レブリミット</source>
        <translation>rev limit</translation>
    </message>
    <message>
        <source>タイヤ外径</source>
        <translation>tyre outer diameter</translation>
    </message>
    <message>
        <source>二次減速比</source>
        <translation>secondary ratio</translation>
    </message>
    <message>
        <source>一次減速比</source>
        <translation>primary ratio</translation>
    </message>
    <message>
        <source>%1のレブリミットでの速度 %2 %3 は %4 km/h を超え、その線はメイン画面のグラフからはみ出します</source>
        <translation>The %1 speed at the rev limit, %2 %3, is over %4 km/h: its line leaves the main chart</translation>
    </message>
    <message>
        <source>スプロケットの歯数</source>
        <translation>sprocket teeth</translation>
    </message>
    <message>
        <source>タイヤサイズ</source>
        <translation>tyre size</translation>
    </message>
    <message>
        <source>%1 ではどのギアでもレブリミット %2 rpm を超えます</source>
        <translation>At %1 every gear turns past the rev limit of %2 rpm</translation>
    </message>
    <message>
        <source>%1 ではレブリミット %2 rpm を超えるギアがあります。その速度で巡航できる最も低いギアは%3です</source>
        <translation>At %1 some gears turn past the rev limit of %2 rpm. The lowest gear that can cruise at that speed is %3</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>%1 (加速のページは付きません)</source>
        <translation>%1 (the sheet has no acceleration page)</translation>
    </message>
</context>
<context>
    <name>RideCommand</name>
    <message>
        <source>除外 %1 (GPS の測位なし %2、チェックサム不一致 %3、重複・逆行した時刻 %4、突発値 %5)</source>
        <translation>%1 dropped (%2 without a GPS fix, %3 with a bad checksum, %4 repeated or backward times, %5 spikes)</translation>
    </message>
    <message>
        <source>%1: %2。ギアごとの時間 %3。最高回転数 %4 rpm、レブリミット超 %5 s</source>
        <translation>%1: %2. Time in gear %3. Highest %4 rpm, %5 s over the rev limit</translation>
    </message>
    <message>
        <source>%1、記録 %2、%3、ラップ %4、解析: %5</source>
        <translation>%1, %2 samples, %3, laps %4, analysed: %5</translation>
    </message>
    <message>
        <source>ログ全体</source>
        <translation>the whole log</translation>
    </message>
    <message>
        <source>%1: ラップ %2 はありません (ラップ: %3)</source>
        <translation>%1: there is no lap %2 (laps: %3)</translation>
    </message>
</context>
<context>
    <name>RideEventTable</name>
    <message>
        <source>コーナー</source>
        <translation>corner</translation>
    </message>
    <message>
        <source>ストレートエンド</source>
        <translation>straight&apos;s end</translation>
    </message>
    <message>
        <source>ギアはログの回転数と速度の比から読み取り、他のセットアップは同じギア</source>
        <translation>gear read from the logged rpm over speed; other setups keep that gear</translation>
    </message>
    <message>
        <source>ギアは加速モデルの最適シフトポイントから</source>
        <translation>gear from the acceleration model&apos;s best shift points</translation>
    </message>
    <message>
        <source>ギアはレブリミット以下で回る最も低いギア</source>
        <translation>gear: the lowest that stays at or below the rev limit</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>時間 (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>距離 (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>速度 (%1)</source>
        <translation>Speed (%1)</translation>
    </message>
    <message>
        <source>ギア</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>回転数</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>リミッター超</source>
        <translation>Over the limit</translation>
    </message>
    <message>
        <source>%1 レブリミットを超えます: リミッターに当たるので、より高いギアリングか、もう1段のギアが必要です</source>
        <translation>%1 above the rev limit: it would hit the limiter, so it needs a taller gearing or one more gear</translation>
    </message>
    <message>
        <source>コーナーの琥珀色なし: トルクカーブも回転数の下限もありません</source>
        <translation>No amber corners: neither a torque curve nor an rpm floor</translation>
    </message>
    <message>
        <source>コーナーの琥珀色: 設定した下限 %1 rpm を下回る (トルクカーブなし)</source>
        <translation>Amber corners: below the floor of %1 rpm you set (no torque curve)</translation>
    </message>
    <message>
        <source>コーナーの琥珀色: トルクカーブがピークの 85 % に届く %1 rpm を下回る</source>
        <translation>Amber corners: below %1 rpm, where the torque curve reaches 85 % of its peak</translation>
    </message>
</context>
<context>
    <name>RideLapTimePanel</name>
    <message>
        <source>シミュレーションした周回タイム</source>
        <translation>Simulated lap times</translation>
    </message>
    <message>
        <source>ログの周回を、路面の曲がり具合とライダーのグリップ・ブレーキはそのままに、各設定のトルクカーブとギアで走らせたタイムです。直線ごとに今の設定との差と最高速を示します。緑: 今の設定より速い直線、赤: リミッターに当たる直線。</source>
        <translation>The logged lap ridden on each setup&apos;s torque curve and gearing, with the track&apos;s bends and the rider&apos;s grip and braking as logged. Each straight shows the difference from the current setup and the top speed. Green: faster than the current setup there; red: on the limiter there.</translation>
    </message>
    <message>
        <source>周回タイム: 走行ログを読み込むと、その周回を各設定で走らせたタイムを示します。</source>
        <translation>Lap time: import a ride log to see its lap ridden on every setup.</translation>
    </message>
    <message>
        <source>周回タイム: %1</source>
        <translation>Lap time: %1</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>周回タイム</source>
        <translation>Lap time</translation>
    </message>
    <message>
        <source>差 (s)</source>
        <translation>Difference (s)</translation>
    </message>
    <message>
        <source>差 (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>直線 %1
%2–%3 m</source>
        <translation>Straight %1
%2–%3 m</translation>
    </message>
    <message>
        <source>%1 s, %2 %3</source>
        <translation>%1 s, %2 %3</translation>
    </message>
    <message>
        <source>この直線でリミッターに当たります: より高いギアリングか、もう1段のギアが必要です</source>
        <translation>Hits the limiter on this straight: needs a taller gearing or one more gear</translation>
    </message>
    <message>
        <source>この直線で今の設定より速い</source>
        <translation>Faster than the current setup on this straight</translation>
    </message>
</context>
<context>
    <name>RideLapTimes</name>
    <message>
        <source>ログに位置がないので、周回をシミュレーションできません</source>
        <translation>The log has no positions, so the lap cannot be simulated</translation>
    </message>
    <message>
        <source>トルクカーブがありません</source>
        <translation>No torque curve</translation>
    </message>
    <message>
        <source>シミュレーションする周回がありません</source>
        <translation>There is no lap to simulate</translation>
    </message>
    <message>
        <source>ログにコーナーかブレーキングが見つからないので、周回をシミュレーションできません</source>
        <translation>The log shows no corner or no braking, so the lap cannot be simulated</translation>
    </message>
    <message>
        <source>%1: 周回タイムのシミュレーションにはトルクカーブが必要です</source>
        <translation>%1: a lap-time simulation needs a torque curve</translation>
    </message>
</context>
<context>
    <name>RideLog</name>
    <message>
        <source>時刻と速度の列が見つかりません</source>
        <translation>no time and speed columns found</translation>
    </message>
    <message>
        <source>時刻と速度を数として読めません</source>
        <translation>the time and speed cannot be read as numbers</translation>
    </message>
    <message>
        <source>GPX (XML) として読めません</source>
        <translation>cannot be read as GPX (XML)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2行目: %3</source>
        <translation>%1: line %2: %3</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>走行ログではなくバイナリファイルです</source>
        <translation>a binary file, not a ride log</translation>
    </message>
    <message>
        <source>使える時刻と速度のある記録がありません</source>
        <translation>no samples with a usable time and speed</translation>
    </message>
    <message>
        <source>走行ログが大きすぎます (500 MiB まで)</source>
        <translation>the ride log is too large (500 MiB at most)</translation>
    </message>
</context>
<context>
    <name>RideTab</name>
    <message>
        <source>GPS の測位がない %1 サンプルを除外</source>
        <translation>%1 samples without a GPS fix left out</translation>
    </message>
    <message>
        <source>チェックサムが合わない %1 行を除外</source>
        <translation>%1 lines with a bad checksum left out</translation>
    </message>
    <message>
        <source>時刻が重複・逆行した %1 サンプルを除外</source>
        <translation>%1 samples with a repeated or backward time left out</translation>
    </message>
    <message>
        <source>突発値 %1 サンプルを除外</source>
        <translation>%1 spikes left out</translation>
    </message>
    <message>
        <source>除外したサンプルなし</source>
        <translation>nothing left out</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>走行ログを読み込むと、周回を各設定で走り直した結果を示します。</source>
        <translation>Import a ride log to see the lap ridden again in every setup.</translation>
    </message>
    <message>
        <source>測定ロールアウトとして使う(&amp;U)</source>
        <translation>&amp;Use as measured roll-out</translation>
    </message>
    <message>
        <source>回転数の分布 (500 rpm ごとの時間の割合)</source>
        <translation>rpm histogram (share of time in 500-rpm bins)</translation>
    </message>
    <message>
        <source>回転数の分布 (500 rpm ごとの時間の割合):</source>
        <translation>rpm histogram (share of time in 500-rpm bins):</translation>
    </message>
    <message>
        <source>読み込み(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>ラップ(&amp;L):</source>
        <translation>&amp;Lap:</translation>
    </message>
    <message>
        <source>表をCSVで保存...</source>
        <translation>Save table as CSV...</translation>
    </message>
    <message>
        <source>グラフをPNGで保存...</source>
        <translation>Save chart as PNG...</translation>
    </message>
    <message>
        <source>この設定</source>
        <translation>This setup</translation>
    </message>
    <message>
        <source>%1 (%2 形式)、%3 サンプル。%4</source>
        <translation>%1 (%2), %3 samples; %4</translation>
    </message>
    <message>
        <source>保存された走行ログを開けません: %1</source>
        <translation>The kept ride log cannot be opened: %1</translation>
    </message>
    <message>
        <source>ログ全体</source>
        <translation>Whole log</translation>
    </message>
    <message>
        <source>ラップ %1</source>
        <translation>Lap %1</translation>
    </message>
    <message>
        <source>ギアの決め方: %1</source>
        <translation>How the gears were worked out: %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>リミッターに当たります: より高いギアリングか、もう1段のギアが必要です</source>
        <translation>would hit the limiter: needs a taller gearing or one more gear</translation>
    </message>
    <message>
        <source>レブリミットを超えます</source>
        <translation>above the rev limit</translation>
    </message>
    <message>
        <source>パワーバンドの下限を下回ります</source>
        <translation>below the pull</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>ギアごとの時間</source>
        <translation>Time in each gear</translation>
    </message>
    <message>
        <source>最高回転数 (rpm)</source>
        <translation>Highest rpm</translation>
    </message>
    <message>
        <source>レブリミット超 (s)</source>
        <translation>Above the rev limit (s)</translation>
    </message>
    <message>
        <source>ギアの決め方</source>
        <translation>Gear rule</translation>
    </message>
    <message>
        <source>%1: %2 s</source>
        <translation>%1: %2 s</translation>
    </message>
    <message>
        <source>ロールアウト: ログに回転数がないため求められません</source>
        <translation>Roll-out: the log has no rpm to work it out from</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>走行から求めたロールアウト: %1 mm (測定ロールアウト: %2)</source>
        <translation>Roll-out from the ride: %1 mm (measured roll-out: %2)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>トルクカーブのない設定で、コーナーの回転数がこれを下回ると琥珀色になります</source>
        <translation>For a setup without a torque curve, a corner below this rpm turns amber</translation>
    </message>
    <message>
        <source>曲線がないときの下限(&amp;W):</source>
        <translation>Floor &amp;without a curve:</translation>
    </message>
    <message>
        <source>保存された列の指定では読めません (%1)。見出しから推測した列で読みます。「読み込み...」で指定し直せます。</source>
        <translation>The columns kept for this log do not read it (%1). It is read with the columns guessed from its header; Import... lets you choose them again.</translation>
    </message>
    <message>
        <source>コーナーと直線(&amp;K)</source>
        <translation>Corners and straights (&amp;K)</translation>
    </message>
    <message>
        <source>周回タイム(&amp;T)</source>
        <translation>Lap &amp;times</translation>
    </message>
    <message>
        <source>ギアと回転数(&amp;G)</source>
        <translation>&amp;Gears and rpm</translation>
    </message>
    <message>
        <source>%1 (計算)</source>
        <translation>%1 (simulated)</translation>
    </message>
</context>
<context>
    <name>RideTracePainter</name>
    <message>
        <source>走行ログがありません</source>
        <translation>No ride log</translation>
    </message>
    <message>
        <source>距離 (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Logged</translation>
    </message>
</context>
<context>
    <name>RideTraceWidget</name>
    <message>
        <source>速度の推移</source>
        <translation>Speed trace</translation>
    </message>
</context>
<context>
    <name>Setups</name>
    <message>
        <source>現在</source>
        <translation>current</translation>
    </message>
    <message>
        <source>保存版</source>
        <translation>saved version</translation>
    </message>
    <message>
        <source>選んだ組み合わせ</source>
        <translation>chosen pair</translation>
    </message>
</context>
<context>
    <name>ShiftChartPainter</name>
    <message>
        <source>速度を求められるギアがないので、線はありません</source>
        <translation>No gear has a speed that can be worked out, so there are no lines</translation>
    </message>
    <message>
        <source>車速 (%1)</source>
        <translation>Road speed (%1)</translation>
    </message>
    <message>
        <source>エンジン回転数 (rpm)</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>比較対象: </source>
        <translation>Compared with: </translation>
    </message>
    <message>
        <source> (レブリミット超)</source>
        <translation> (over the rev limit)</translation>
    </message>
</context>
<context>
    <name>ShiftChartWidget</name>
    <message>
        <source>シフトチャート</source>
        <translation>Shift chart</translation>
    </message>
</context>
<context>
    <name>SpeedoCalibration</name>
    <message>
        <source>メーター表示</source>
        <translation>Dash reading</translation>
    </message>
    <message>
        <source>GPS 速度</source>
        <translation>GPS speed</translation>
    </message>
</context>
<context>
    <name>SpeedometerInputs</name>
    <message>
        <source>ギアボックス出力 (フロントスプロケット)</source>
        <translation>Gearbox output (front sprocket)</translation>
    </message>
    <message>
        <source>後輪</source>
        <translation>Rear wheel</translation>
    </message>
    <message>
        <source>前輪</source>
        <translation>Front wheel</translation>
    </message>
    <message>
        <source>速度センサーの位置(&amp;N):</source>
        <translation>Speed se&amp;nsor:</translation>
    </message>
    <message>
        <source>GPS との比較:</source>
        <translation>Against GPS:</translation>
    </message>
    <message>
        <source>実測の外周 (ロールアウト)(&amp;O):</source>
        <translation>Measured roll-&amp;out:</translation>
    </message>
    <message>
        <source>メーター表示</source>
        <translation>Dash reading</translation>
    </message>
    <message>
        <source>GPS 速度</source>
        <translation>GPS speed</translation>
    </message>
    <message>
        <source>行を追加(&amp;A)</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <source>行を削除(&amp;E)</source>
        <translation>R&amp;emove row</translation>
    </message>
</context>
<context>
    <name>SpeedometerTab</name>
    <message>
        <source>GPS による校正</source>
        <translation>Calibration against GPS</translation>
    </message>
    <message>
        <source>交換後のメーター</source>
        <translation>The dash after the change</translation>
    </message>
    <message>
        <source>例: 180/55ZR17 (空欄: 今のタイヤ)</source>
        <translation>e.g. 180/55ZR17 (empty: the current tyre)</translation>
    </message>
    <message>
        <source>スプロケット:</source>
        <translation>Sprockets:</translation>
    </message>
    <message>
        <source>新しいリアタイヤ(&amp;T):</source>
        <translation>New rear &amp;tyre:</translation>
    </message>
    <message>
        <source>速度センサーの位置を選ぶと、交換後のメーターの誤差を出します。</source>
        <translation>Choose where the speedometer takes its speed to see how it will read after the change.</translation>
    </message>
    <message>
        <source>フォームにドライブとドリブンの歯数、タイヤの大きさを入れてください。</source>
        <translation>Type the drive and driven teeth and the tyre size into the form.</translation>
    </message>
    <message>
        <source>新しいタイヤの外周: %1 mm (今のタイヤ %2 mm)</source>
        <translation>New tyre&apos;s circumference: %1 mm (current tyre %2 mm)</translation>
    </message>
    <message>
        <source>インチ幅の表記には扁平率がないので、100 % としました。</source>
        <translation>An inch-width size prints no aspect ratio; 100 % is taken.</translation>
    </message>
    <message>
        <source>メーター表示と GPS 速度の組を入れると、メーターの実際の誤差を出します。</source>
        <translation>Type pairs of dash reading and GPS speed to see the dash&apos;s real error.</translation>
    </message>
    <message>
        <source>実測のロールアウト: %1 mm</source>
        <translation>Measured roll-out: %1 mm</translation>
    </message>
    <message>
        <source>実測のロールアウトはまだありません。</source>
        <translation>No measured roll-out yet.</translation>
    </message>
    <message>
        <source>フロント %1 / リア %2</source>
        <translation>front %1 / rear %2</translation>
    </message>
    <message>
        <source> (今の組み合わせ)</source>
        <translation> (the current pair)</translation>
    </message>
    <message>
        <source>実測のロールアウト</source>
        <translation>Measured roll-out</translation>
    </message>
    <message>
        <source>交換による表示の変化: %1 %</source>
        <translation>What the change alone does to the dash: %1 %</translation>
    </message>
    <message>
        <source>今のメーターの誤差 (GPS で測定): %1 %</source>
        <translation>The dash&apos;s error today (measured by GPS): %1 %</translation>
    </message>
    <message>
        <source>GPS との比較がないので、今のメーターは正確として計算しています。</source>
        <translation>Without GPS readings the dash is taken to be right today.</translation>
    </message>
    <message>
        <source>交換後、真の 100 %1 のときのメーター表示: %2 %1</source>
        <translation>After the change, dash reading at a true 100 %1: %2 %1</translation>
    </message>
    <message>
        <source>交換後のメーターの誤差: %1 %</source>
        <translation>Speedometer error after the change: %1 %</translation>
    </message>
    <message>
        <source>メーターを正しくするスピードコレクターの設定: %1 %</source>
        <translation>Speedo corrector setting that brings the dash to true: %1 %</translation>
    </message>
    <message>
        <source>GPS で測ったメーターの誤差: %1 %</source>
        <translation>The dash&apos;s error measured by GPS: %1 %</translation>
    </message>
    <message>
        <source>メーターはわざと高めに表示するよう作られていることが多く、この誤差がすべてタイヤによるものとは限りません。</source>
        <translation>Dashes are often built to read high on purpose, so not all of this error need be the tyre&apos;s.</translation>
    </message>
    <message>
        <source>誤差がすべてタイヤによるとした場合の外周: %1 mm</source>
        <translation>Circumference were the tyre all of the error: %1 mm</translation>
    </message>
    <message>
        <source> (実測のロールアウト %1 mm、サイズから計算 %2 mm)</source>
        <translation> (measured roll-out %1 mm, from the size %2 mm)</translation>
    </message>
    <message>
        <source> (サイズから計算 %1 mm)</source>
        <translation> (from the size %1 mm)</translation>
    </message>
</context>
<context>
    <name>SprocketGridView</name>
    <message>
        <source>今のチェーンのままアジャスターの範囲に収まります</source>
        <translation>Fits the current chain within the adjusters</translation>
    </message>
    <message>
        <source>別の長さのチェーンが要ります</source>
        <translation>Needs a chain of another length</translation>
    </message>
    <message>
        <source>どの長さのチェーンでもアジャスターの範囲に収まりません</source>
        <translation>No chain length fits within the adjusters</translation>
    </message>
    <message>
        <source>後ろへ %1 mm</source>
        <translation>%1 mm back</translation>
    </message>
    <message>
        <source>前へ %1 mm</source>
        <translation>%1 mm forward</translation>
    </message>
    <message>
        <source>今のチェーンでのアクスル移動: %1</source>
        <translation>Axle move with the current chain: %1</translation>
    </message>
    <message>
        <source>フロント %1 / リア %2 (減速比 %3)</source>
        <translation>Front %1 / rear %2 (ratio %3)</translation>
    </message>
    <message>
        <source>最終減速比の変化: %1 %</source>
        <translation>Final-ratio change: %1 %</translation>
    </message>
    <message>
        <source>レブリミットでの最高速: %1 %2</source>
        <translation>Top speed at the rev limit: %1 %2</translation>
    </message>
    <message>
        <source>トップギアでの巡航回転数: %1 rpm</source>
        <translation>Cruising rpm in top gear: %1 rpm</translation>
    </message>
    <message>
        <source>ハンティングトゥース (歯数に公約数なし)</source>
        <translation>Hunting tooth (the counts share no factor)</translation>
    </message>
    <message>
        <source>ハンティングトゥースではありません</source>
        <translation>Not a hunting-tooth pair</translation>
    </message>
    <message>
        <source>前／後</source>
        <translation>F / R</translation>
    </message>
    <message>
        <source>今の軸間距離で要るリンク数: %1</source>
        <translation>Links at the current centre distance: %1</translation>
    </message>
    <message>
        <source>今の %1 リンクのまま</source>
        <translation>Keep the %1 links</translation>
    </message>
    <message>
        <source>%1 リンクのチェーンを付ける</source>
        <translation>Fit %1 links</translation>
    </message>
    <message>
        <source>アクスルは今の位置のままで、ホイールベースは変わりません</source>
        <translation>the axle stays where it is; the wheelbase does not change</translation>
    </message>
    <message>
        <source>アクスルは今より %1 mm 後ろになり、ホイールベースは %1 mm 伸びます</source>
        <translation>the axle ends %1 mm back of where it is now; the wheelbase grows by %1 mm</translation>
    </message>
    <message>
        <source>アクスルは今より %1 mm 前になり、ホイールベースは %1 mm 縮みます</source>
        <translation>the axle ends %1 mm forward of where it is now; the wheelbase shrinks by %1 mm</translation>
    </message>
</context>
<context>
    <name>SprocketSearchPanel</name>
    <message>
        <source>最終減速比の変化</source>
        <translation>Final-ratio change</translation>
    </message>
    <message>
        <source>レブリミットでの最高速</source>
        <translation>Top speed at the rev limit</translation>
    </message>
    <message>
        <source>トップギアでの巡航回転数</source>
        <translation>Cruising rpm in top gear</translation>
    </message>
    <message>
        <source>探す(&amp;S):</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>許容差 ±</source>
        <translation>tolerance ±</translation>
    </message>
    <message>
        <source>%1 / %2: %3 %</source>
        <translation>%1 / %2: %3 %</translation>
    </message>
    <message>
        <source>%1 リンク</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>条件に合う組み合わせはありません</source>
        <translation>No pair meets the target</translation>
    </message>
    <message>
        <source>どの長さのチェーンも掛かりません</source>
        <translation>no chain can wrap it</translation>
    </message>
    <message>
        <source>%1 リンクでもアジャスターに収まりません</source>
        <translation>%1 links, still past the adjusters</translation>
    </message>
</context>
<context>
    <name>SprocketsCommand</name>
    <message>
        <source>ドライブとドリブンのスプロケット歯数 (8〜100 の整数) が必要です</source>
        <translation>the drive and driven sprocket teeth (whole numbers from 8 to 100) are needed</translation>
    </message>
    <message>
        <source>標準出力に書き込めませんでした</source>
        <translation>standard output could not be written</translation>
    </message>
</context>
<context>
    <name>SprocketsReport</name>
    <message>
        <source>前</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>後</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>変化 %</source>
        <translation>Change %</translation>
    </message>
    <message>
        <source>最高速 (%1)</source>
        <translation>Top speed (%1)</translation>
    </message>
    <message>
        <source>巡航 rpm</source>
        <translation>Cruise rpm</translation>
    </message>
    <message>
        <source>リンク数</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>必要リンク</source>
        <translation>Links needed</translation>
    </message>
    <message>
        <source>車軸移動 mm</source>
        <translation>Axle move mm</translation>
    </message>
    <message>
        <source>現チェーン</source>
        <translation>Current chain</translation>
    </message>
    <message>
        <source>ハンチング</source>
        <translation>Hunting</translation>
    </message>
    <message>
        <source>メーター表示</source>
        <translation>Dash reads</translation>
    </message>
    <message>
        <source>メーター誤差 %</source>
        <translation>Dash error %</translation>
    </message>
    <message>
        <source>条件に合う組み合わせはありません</source>
        <translation>No pair meets the target</translation>
    </message>
    <message>
        <source>必要リンクで収まる</source>
        <translation>Needed fits</translation>
    </message>
</context>
<context>
    <name>SprocketsTab</name>
    <message>
        <source>今のチェーンで収まる</source>
        <translation>fits the current chain</translation>
    </message>
    <message>
        <source>別の長さのチェーンが必要</source>
        <translation>needs another chain length</translation>
    </message>
    <message>
        <source>収まらない</source>
        <translation>cannot fit</translation>
    </message>
    <message>
        <source>● ハンティングトゥース &amp;nbsp; 太枠: 今の組み合わせ &amp;nbsp; 点線: 選んだ組み合わせ &amp;nbsp; 各セル: 最終減速比の変化とレブリミットでの最高速</source>
        <translation>● hunting tooth &amp;nbsp; thick frame: current pair &amp;nbsp; dashed: chosen pair &amp;nbsp; each cell: final-ratio change and top speed at the rev limit</translation>
    </message>
    <message>
        <source>フロントの範囲(&amp;N):</source>
        <translation>Fro&amp;nt teeth:</translation>
    </message>
    <message>
        <source>リアの範囲(&amp;E):</source>
        <translation>R&amp;ear teeth:</translation>
    </message>
    <message>
        <source>フォームに適用(&amp;A)</source>
        <translation>&amp;Apply to form</translation>
    </message>
    <message>
        <source>スプロケットの表を出すには、フォームにドライブとドリブンの歯数を入れてください。</source>
        <translation>Type the drive and driven sprocket teeth into the form to see the sprocket grid.</translation>
    </message>
    <message>
        <source>チェーンのピッチ (またはサイズ) とリンク数を入れると、チェーンが収まるかどうかで色分けします。</source>
        <translation>Give the chain&apos;s pitch (or size) and links to colour the pairs by whether the chain fits.</translation>
    </message>
    <message>
        <source>このリンク数のチェーンは今のスプロケットに掛かりません。リンク数を確かめてください。</source>
        <translation>A chain of these links cannot wrap the current sprockets. Check the link count.</translation>
    </message>
    <message>
        <source>選んだ組み合わせ: フロント %1 / リア %2 (ギアタブで比較中)</source>
        <translation>Chosen: front %1 / rear %2 (compared on the Gears tab)</translation>
    </message>
    <message>
        <source>表の組み合わせをクリックすると、ギアタブで比較します。</source>
        <translation>Click a pair in the grid to compare it on the Gears tab.</translation>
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
<context>
    <name>TextFileWindow</name>
    <message>
        <source>%1 の表示</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThrustChartPainter</name>
    <message>
        <source>最高速 %1</source>
        <translation>Top speed %1</translation>
    </message>
    <message>
        <source>車速 (%1)</source>
        <translation>Road speed (%1)</translation>
    </message>
    <message>
        <source>駆動力 (%1)</source>
        <translation>Thrust (%1)</translation>
    </message>
    <message>
        <source>走行抵抗 (空気と転がり)</source>
        <translation>Resistance (air and rolling)</translation>
    </message>
    <message>
        <source>最高速</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>比較する設定 (破線)</source>
        <translation>Compared setups (dashed)</translation>
    </message>
</context>
<context>
    <name>TorqueCurve</name>
    <message>
        <source>トルクカーブには2点以上が必要です</source>
        <translation>A torque curve needs at least two points</translation>
    </message>
    <message>
        <source>回転数が前の点より高くありません (昇順で入力してください)</source>
        <translation>The rpm is not higher than the point before (rpm must ascend)</translation>
    </message>
    <message>
        <source>トルクまたは出力が負です</source>
        <translation>The torque or power is negative</translation>
    </message>
    <message>
        <source>回転数は %1 の範囲でなければなりません</source>
        <translation>The engine speed must be within %1</translation>
    </message>
    <message>
        <source>トルクは %1 の範囲でなければなりません</source>
        <translation>The torque must be within %1</translation>
    </message>
</context>
<context>
    <name>TorqueFile</name>
    <message>
        <source>%1行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>トルクファイルの行が多すぎます (%1行まで)</source>
        <translation>The torque file has too many lines (at most %1)</translation>
    </message>
    <message>
        <source>回転数と値の2つの数として読めません</source>
        <translation>cannot be read as two numbers, rpm and value</translation>
    </message>
    <message>
        <source>トルクファイルが大きすぎます (%1バイトまで)</source>
        <translation>The torque file is too large (at most %1 bytes)</translation>
    </message>
    <message>
        <source>トルクファイルが空です</source>
        <translation>The torque file is empty</translation>
    </message>
    <message>
        <source>トルクファイルがテキストではありません</source>
        <translation>The torque file is not text</translation>
    </message>
    <message>
        <source>見出しが%1列目の単位を2つ挙げています (N·m・lb·ft・kgf·m・kW・PS・hp のどれか1つにするか、読み込むときに単位を選んでください)</source>
        <translation>The header names two units for column %1 (leave one of N·m, lb·ft, kgf·m, kW, PS or hp, or choose the unit when importing)</translation>
    </message>
    <message>
        <source>3列以上のファイルには、どの列がトルクか出力かを示す見出しの行が必要です</source>
        <translation>A file of three or more columns needs a header line saying which column is torque or power</translation>
    </message>
    <message>
        <source>見出しにトルクの列も出力の列も見つかりません</source>
        <translation>The header names no torque column and no power column</translation>
    </message>
    <message>
        <source>トルク</source>
        <translation>torque</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>power</translation>
    </message>
    <message>
        <source>%1列のうち %2列目の%3 (%4) を読み込みました</source>
        <translation>Read the %3 in column %2 of %1 (%4)</translation>
    </message>
    <message>
        <source>見出しの「トルク」に単位がないため N·m として読みました</source>
        <translation>The header says &quot;torque&quot; without a unit: read as N·m</translation>
    </message>
    <message>
        <source>後輪で測ったカーブなので、駆動系の効率を 1 にしました</source>
        <translation>The curve was measured at the rear wheel, so the drivetrain efficiency is set to 1</translation>
    </message>
    <message>
        <source>カーブは %1 rpm で終わっています。それより上のシフトは推測です</source>
        <translation>The curve stops at %1 rpm; shifts above it are guesses</translation>
    </message>
</context>
<context>
    <name>TyreSize</name>
    <message>
        <source>幅 (180 や 3.00)</source>
        <translation>the width (180 or 3.00)</translation>
    </message>
    <message>
        <source>扁平率 (180/55 の 55)</source>
        <translation>the aspect ratio (the 55 of 180/55)</translation>
    </message>
    <message>
        <source>構造の記号 (ZR、R、B、-)</source>
        <translation>the construction mark (ZR, R, B, -)</translation>
    </message>
    <message>
        <source>リム径 (インチ)</source>
        <translation>the rim diameter (inches)</translation>
    </message>
    <message>
        <source>荷重指数と速度記号 (73W)、M/C、TL、TT</source>
        <translation>the load index and speed symbol (73W), M/C, TL, TT</translation>
    </message>
    <message>
        <source>%1 がありません。</source>
        <translation>Missing: %1.</translation>
    </message>
    <message>
        <source>「%1」が読めません: %2 のところです。</source>
        <translation>Cannot read “%1”: %2 belongs there.</translation>
    </message>
    <message>
        <source>タイヤサイズはサイドウォールの表記で入力してください: 180/55ZR17、180/55 ZR17 73W、180/55ZR17 M/C (73W) TL、120/70-17、110/80R19、140/70B17、4.00-18 (インチ幅、偏平率 100 %)</source>
        <translation>Type the tyre size as printed on its sidewall: 180/55ZR17, 180/55 ZR17 73W, 180/55ZR17 M/C (73W) TL, 120/70-17, 110/80R19, 140/70B17, 4.00-18 (width in inches, aspect 100 %)</translation>
    </message>
    <message>
        <source>インチ幅の後の -</source>
        <translation>the - after an inch width</translation>
    </message>
</context>
</TS>
