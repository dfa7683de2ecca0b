<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>警告: このコンピュータープログラムは、著作権法および国際条約によって保護されています。このプログラムまたはその一部を無断で複製または配布すると、民事および刑事上の重大な罰則が科せられる可能性があり、法律で認められる最大限の範囲で起訴されます。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>対応機種</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>リリースノートを表示できません。</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>台形補正</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>コーナー調整</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>左 H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>左 V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>右 H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>右 V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>リニアリティ</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>糸巻き</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>台形補正 H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>台形補正 V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>レンズ投写比</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>壁コーナー</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>コーナーモード</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>上 X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>上 Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>下 X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>下 Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>左 X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>左 Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>右 X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>右 Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>ブランキング</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP が空です</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>このプロジェクターは DBF ファイルのダウンロードに対応していません</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>このプロジェクターは DBD_BIAS ファイルのダウンロードに対応していません</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF ファイルが破損しています（%1）。</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>このプロジェクターは DBF ファイルのアップロードに対応していません</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>このプロジェクターは DBD_BIAS ファイルのアップロードに対応していません</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>このプロジェクターは DBF (Gain) ファイルを削除できません。</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>このプロジェクターは DBF (Bias) ファイルを削除できません。</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>ユーザーによる中止</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>プロジェクターが DBF (Gain) ファイルを拒否しました。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>プロジェクターが DBF (Gain) ファイルを削除しませんでした。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>ブレンドバイアスファイルが空です。
PC 上のブレンドバイアスデータをクリアしますか？</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>プロジェクターが DBF (Bias) ファイルを拒否しました。</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>プロジェクターが DBF (Bias) ファイルを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>プロジェクターが DBF (Bias) ファイルを削除しませんでした。</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>ブレンドゲインの内容が空です。
PC 上のブレンドゲインデータをクリアしますか？</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>プロジェクターから受信した DBF ファイルが破損しています（%1）。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>ブレンドバイアスファイルが空です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp エラー: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>コマンドタイムアウト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>プロジェクターが応答しませんでした（%1）。</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>書き込み中です。お待ちください。</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>読み込みが完了しました。</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>書き込みエラー。</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>書き込みが完了しました。</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 はプロジェクターのアドレスではありません</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 にはファイルサービスアドレスがありません（最後の部分が 255 です）</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>%1 のファイルサービスアドレスがブロードキャストアドレス %2 になってしまいます</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>ファイル名が選択されていません</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>キャリブレーション結果 %1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 を書き込めません</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 がシャッターを閉じませんでした。コマンドが拒否されたか、応答がありません。</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 がシャッターを開きませんでした。コマンドが拒否されたか、応答がありません。</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>このプロジェクターでは何も撮影されませんでした。プロジェクターとネットワーク接続を確認してから、この手順をやり直してください。</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>プロジェクターエラー</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>%2 のブレンド幅「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 は「%2」を %3 から %4 にします（%5 ではなく、ブレンド幅 %6）</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>エッジブレンディングのエラー</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>プロジェクターには何も送信していません。もっと小さいブレンド幅を選んでください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>同じ機種のプロジェクターを使ってください</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>レイアウトエラー</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>レイアウトを埋めてください</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>プロジェクターが 2 台以上必要です</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>方式エラー</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>方式を選んでください</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>プロジェクターがこの機能に対応していません</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>先にモザイクをリセットし、HDMI 出力を更新してください</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>プロジェクターの解像度が異なります</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>プロジェクターの電源がオフです</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>カスタムワーピングに対応していません</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>カメラアシスト</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>転送エラー</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>コマンドエラー</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>不明なコマンド</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP が空です</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>コマンドタイムアウト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> 戻る </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      次へ      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>機能を選択してください</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>スクリーン位置合わせ</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>画像マッチング</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>スタッキング</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>ワーピング + ブレンディングエリア</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>ワーピング</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>ブレンディングエリア</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>キャリブレーション結果を適用</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>マルチプロジェクションで目標エリアに合わせてジオメトリ設定を自動調整します。</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>カメラアシストで色の HSG と明るさを調整し、マルチプロジェクションの色を揃えます。</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>マルチプロジェクションのスタッキング設定時に、固定エリア内のジオメトリ設定を自動補正します。</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>カメラ  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>プロジェクターグループ  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>ディスプレイ出力  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>位置 X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>位置 Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>関心領域</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>長押し = オートリピート</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>15 cm</source>
        <translation>15 cm</translation>
    </message>
    <message>
        <source>20 cm</source>
        <translation>20 cm</translation>
    </message>
    <message>
        <source>30 cm</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>40 cm</source>
        <translation>40 cm</translation>
    </message>
    <message>
        <source>50 cm</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>100 cm</source>
        <translation>100 cm</translation>
    </message>
    <message>
        <source>150 cm</source>
        <translation>150 cm</translation>
    </message>
    <message>
        <source>200 cm</source>
        <translation>200 cm</translation>
    </message>
    <message>
        <source>250 cm</source>
        <translation>250 cm</translation>
    </message>
    <message>
        <source>300 cm</source>
        <translation>300 cm</translation>
    </message>
    <message>
        <source>350 cm</source>
        <translation>350 cm</translation>
    </message>
    <message>
        <source>400 cm</source>
        <translation>400 cm</translation>
    </message>
    <message>
        <source>450 cm</source>
        <translation>450 cm</translation>
    </message>
    <message>
        <source>500 cm</source>
        <translation>500 cm</translation>
    </message>
    <message>
        <source>550 cm</source>
        <translation>550 cm</translation>
    </message>
    <message>
        <source>600 cm</source>
        <translation>600 cm</translation>
    </message>
    <message>
        <source>650 cm</source>
        <translation>650 cm</translation>
    </message>
    <message>
        <source>700 cm</source>
        <translation>700 cm</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>しきい値 </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>画像しきい値</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半径しきい値</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>円マージン</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>情報の収集を開始</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   キャンセル   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>調整モード</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>ノード選択</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>中央上</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>中央下</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>ブレンディングエリア設定</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>テストパターン</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>ジオメトリパターン</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>単色パターン</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>テストパターン </translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>赤ゲイン</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>光源出力 </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>緑ゲイン</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>5400K</source>
        <translation>5400K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
    <message>
        <source>7500K</source>
        <translation>7500K</translation>
    </message>
    <message>
        <source>9300K</source>
        <translation>9300K</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>青ゲイン</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       初期       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>プロジェクターレンズ制御  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        カメラフィルタリング    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   微調整    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>キャリブレーションを開始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>ネットワーク接続エラー</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>次の項目を確認してください</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>プロジェクター接続。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>ネットワーク接続</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>カメラを変更してください</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>カメラエラー - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>使用可能なカメラを設定してください</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>カメラエラー - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>使用可能なカメラを設定してください</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>カメラエラー</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>接続を確認してください</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>レイアウトエラー</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>プロジェクターエラー</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> 完了 </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>メッシュファイルを保存</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>%1 のメッシュはエクスポートされませんでした</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>フォルダーエラー</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>キャリブレーションフォルダーを作成できません</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>レイアウトのすべての位置にプロジェクターを配置してください</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>表示エラー</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>表示デバイスを正しく選択してください</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>機能エラー</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>実行する機能を選択してください</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>使用可能なカメラを選択してください</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>レイアウトに 2 台以上のプロジェクターを設定してください</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自動キャリブレーション</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>キャリブレーションを実行しますか？</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>すべての設定がリセットされます。</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>プロジェクターはこの機能に対応していません。</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>モザイクエラー</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>モザイクをリセットしてください。機能コンボボックスの横にあるデフォルトボタンでリセットできます</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>設定がキャリブレーションに適していることを確認してください</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>2 つ以上の出力</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>ディスプレイ出力が同じではありません</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>プロジェクター %1 / %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>検証中です。お待ちください。</translation>
    </message>
</context>
<context>
    <name>CatalogueLabel</name>
    <message>
        <source>0.5 ms</source>
        <translation>0.5 ms</translation>
    </message>
    <message>
        <source>1.0 ms</source>
        <translation>1.0 ms</translation>
    </message>
    <message>
        <source>1.5 ms</source>
        <translation>1.5 ms</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>12G-SDI</source>
        <translation>12G-SDI</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2.0 HDR</source>
        <translation>2.0 HDR</translation>
    </message>
    <message>
        <source>2.0 ms</source>
        <translation>2.0 ms</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>25 min</source>
        <translation>25 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>35 min</source>
        <translation>35 min</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50 min</translation>
    </message>
    <message>
        <source>55 min</source>
        <translation>55 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>自動 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>ブライト</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>天吊り</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>天吊りフロント</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>天吊りリア</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>シネマ</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>閉</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>寒色</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>カラーバー</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>一定</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>クール</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>クールダウン中</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>コーナー調整</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM SIM.</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>DisplayPort</source>
        <translation>DisplayPort</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>エコ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>フィルム</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>フレームパッキング</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>フレームシーケンシャル</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>フリーフォーム（OSD）</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>フロント</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>フロント + リア</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>フル</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>フル (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>ゲインとリフト</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>台形補正</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>リミテッド</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>リミテッド (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>長焦点</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>手動カラーマッチング</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>メモリー 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>メモリー 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>メモリー 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>ニュートラル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>その他（機種を参照）</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PBP</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>糸巻き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>リア</translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation>Rec.2020</translation>
    </message>
    <message>
        <source>Rec.709</source>
        <translation>Rec.709</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>短焦点</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>サイドバイサイド</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>床置き</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>トップアンドボトム</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST レンズ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>ユーザー 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>ユーザー 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>ユーザーマッピング</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>壁コーナー</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>ウォームアップ中</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>白「フル」</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:カテゴリー</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>機能名</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP コマンド</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>現在の画質モードの設定をリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>カラー設定をリセット</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>色相・彩度・ゲインはカラーモード「%1」で設定します。「%2」で選択してください。</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI レンジ</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI フォーマット</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>自動テストパターン</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>リフト</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>画像ブランキング</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>現在の画質モードのすべての設定がリセットされます。続行しますか？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>プロジェクター %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>白の赤のゲイン</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>白の緑のゲイン</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>白の青のゲイン</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>白のゲインの一つ</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>赤のゲイン</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>緑のゲイン</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>青のゲイン</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>シアンのゲイン</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>マゼンタのゲイン</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>黄のゲイン</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>その色のゲイン</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>近づかなかったため、前の値に戻しました</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>補正が安定しませんでした</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>プロジェクター間の差（カメラ、調整前と調整後）:</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>プロジェクター間の白の差が、白のゲインのマッチング範囲で補える量を超えています。このページで明るいほうのプロジェクターの光源出力を下げると、差が縮まります。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>画像の端に向かうカメラの周辺減光を測定して補正しました（測定した領域で最大 %1 %）。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>画像の端に向かうカメラの周辺減光を測定しました。測定した領域で 0.5 % 未満です。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>画像の端に向かうカメラの周辺減光を測定できませんでした。差の一部はカメラによるものかもしれません。</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>マッチング範囲では残りの差を埋められません</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 はマッチング範囲 %2..%3 の中で残りの差を埋められません（%4: %5、%6: %7）</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 はマッチング範囲の中で残りの差を埋められません（%2: %3（範囲 %4..%5）、%6: %7（範囲 %8..%9））</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>色を確認しています</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>カメラの測定値が要求と合いません（255 を超えるレベル、または点の数の違い）。
カメラを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>カメラが応答しませんでした: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>カメラが測定に応答しません。
カメラとそのアドレスを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>カメラから見て、%1 の白の光がわずかです。
シャッターが開いていて、そのディスプレイ出力を表示していることを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>カメラから見て、%1 の白が黒とほとんど変わりません。
部屋を暗くするかカメラの露出を上げてから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>カメラは %1 が要求した色を表示するのを一度も確認できませんでした。
各ディスプレイ出力がそれぞれのプロジェクターにつながっていることを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 が元に戻した色設定を受け付けませんでした。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 が色設定を受け付けませんでした（拒否または応答なし）。
プロジェクターを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>カメラが 255 で飽和していました。光量を %1 Hz、ISO %2 に下げました。</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>カメラは最小の光量でも 255 で飽和します。
プロジェクターを暗くするかカメラを離してから、やり直してください。</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>プロジェクターの領域でカメラの画像が 255 で飽和しています。
カメラの露出を下げてから、やり直してください。</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>カラーマッチングを取り消しました。色設定は元に戻しました。</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>色設定を元の状態に戻しました。</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>カラーマッチング</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG キャリブレーション（白）</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG キャリブレーション（赤）</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG キャリブレーション（緑）</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG キャリブレーション（青）</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG キャリブレーション（シアン）</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG キャリブレーション（マゼンタ）</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG キャリブレーション（黄）</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>カメラから画像が届きません。
カメラの電源が入っていて画像を送っていることを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>カメラにまだ前のプロジェクターの領域が見えています。</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>ノイズエラー</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>環境光のノイズが減るようにしきい値を調整するか、照明を消してください</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>%1 の色の結果を書き込めません</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>色のステップ</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>ネットワーク接続エラー</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>これらのプロジェクターがすべての色設定を受け付けませんでした</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>エッジブレンディング</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>マスキング</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>カスタムロゴ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>入力選択</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>再同期</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>画像ブランキング</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>テストパターン</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>クロスハッチ</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V バースト</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H バースト</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>カラーバー</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>ログファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>ログファイルの保存エラー！</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>カスタムロゴ</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>ネイティブ解像度</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>コマンドエラー</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>不明なコマンド</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP が空です</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>コマンドタイムアウト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>ワーピングファイルを保存</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>ワーピングファイル (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>ワーピングファイルを表示</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>カスタムワーピングファイルを開けません。</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>補正ファイルを開く</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT メッシュドットが空です。</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>書き込み用にファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>カスタムワーピングプロジェクトのファイルとして無効です。</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>メッシュファイル (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>メッシュファイルを開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>ワーピングプロジェクトを次のファイルとして保存できませんでした:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>ワーピングプロジェクトを次のファイルとして保存しました:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>メッシュファイルを保存</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>メッシュファイル (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>メッシュを次のファイルとして保存しました:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>ワーピングファイルを書き込めませんでした: %1（%2）</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行、%2 列</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>ワーピングを計算できません: グリッドの行または列が交差または接触しています。%1（左上から数えた位置）の制御点を移動して交差・接触を解消してください。ワーピングは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>ワーピングを書き込めません: (%1, %2) に達しており、プロジェクターが扱える範囲を超えています。%3（左上から数えた位置）の制御点をパネル側へ戻してください。ワーピングは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>メッシュファイル %1 はワーピングを (%2, %3) に移動させ、プロジェクターが扱える範囲を超えます。このファイルは開かれませんでした。</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>%1 のエディターにワーピングが表示されていません。ワーピングは作成されず、プロジェクターには何も送信していません。先にワーピングを開くかリセットしてください。</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>選択したグリッドを揃える</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>選択したグリッドをリセット</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>行グリッドを対称配置</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>列グリッドを対称配置</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>行グリッドを均等配置</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>列グリッドを均等配置</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>垂直線を追加</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>水平線を追加</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>垂直線を削除</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>水平線を削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>コマンドエラー</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>カスタムワーピングのファイルとして無効です。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>ソケットのバインドに失敗しました
すでにバインドされているか、root 権限が必要な可能性があります</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>ユーザーによる中止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>プロジェクターのコマンドファイルに「%1」コマンドがありません。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>プロジェクターが「%1」コマンドに応答しませんでした。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>プロジェクターの電源が入っていて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>プロジェクターは「%1」コマンドを認識しません。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>「%1」コマンドを送信できませんでした：プロジェクターにアドレスがありません。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>プロジェクターが「%1」コマンドを拒否しました。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>プロジェクターに映像が表示され、ほかの転送が行われていないことを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>ワーピングファイルを作成できなかったため、何も送信されませんでした。</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>プロジェクターのスムーズピクチャー設定に合う受信コマンドがありません。</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>転送は中止されました。</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>プロジェクターが無効なファイルを送信しました（%1）。</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>プロジェクターのメモリーにワーピングを書き込んでから、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>プロジェクターとのネットワーク接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>プロジェクターからのファイル %1 の読み込みに失敗しました（%2）。</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>プロジェクターへのファイル %1 の送信に失敗しました（%2）。</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>プロジェクターにカスタムワーピングを書き込みました。</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>カスタムワーピングの書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>プロジェクターにカスタムワーピングを表示しました。</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>カスタムワーピングの表示に失敗しました。</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>プロジェクターからカスタムワーピングを読み込みました。</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>カスタムワーピングの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>カスタムワーピングメモリーをクリアしました。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>カスタムワーピングメモリーのクリアに失敗しました。</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>プロジェクターにグラブポイントを表示しました。</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>グラブポイントの表示に失敗しました。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>%1 へのカスタムワーピングの書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>%1 からのカスタムワーピングの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>%1 には何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>%1 からは何も読み込まれませんでした。</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>%1 に書き込まれませんでした：%2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>%1 から読み込まれませんでした：%2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>対象外 %1：%2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>転送が中止されたため書き込まれませんでした：%1。</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>転送が中止されたため読み込まれませんでした：%1。</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>プロジェクターに書き込みました：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>プロジェクターから読み込みました：%1。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>ビューにプロジェクターがありません：何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>ビューにプロジェクターがありません：何も読み込まれませんでした。</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>%1 でのカスタムワーピングの表示に失敗しました。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>%1 のカスタムワーピングメモリの消去に失敗しました。</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>%1 でのグラブポイントの表示に失敗しました。</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>カスタムワーピング制御</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>列数 (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>行数 (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>対称</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>スナップモード</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>スプレッドモード</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>メッシュをリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>スムーズピクチャー変更後にワーピングを更新</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>ノードの色</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>ノードの枠線の色</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>ノードの枠線</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>選択ノードの色</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>選択したノード</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>選択ノードの枠線の色</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>選択時の枠線</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG 白</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>ワーピングファイル</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>メッシュファイルを開く</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>メッシュに名前を付けて保存</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>キーボード移動距離</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>列数 (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>行数 (%1-%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲面</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>この解像度では既存のワーピングが変更される可能性があります。</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>変更しますか？</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>メッシュファイル (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>ユーザーメモリー %1 は空です。</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>アップデート情報</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>プロジェクターが存在しないメモリー %1 を返しました。</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>ユーザー 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>ユーザー 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>ノードまたは線を選択します。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>プロジェクターを選択します。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>すべてのノードを選択します。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>未読み込み</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>ヘッダーより短いです</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>サイズフィールドを読み取れません</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>%2 x %3 のクラス %1 はパネルジオメトリではありません</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>ヘッダーチェックサム</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>本体チェックサム</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>どのブレンドファイルよりも大きいです</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>新規プロジェクトの作成に失敗しました</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>プロジェクトはすでに存在します。</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>プロジェクターを追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>先にグループを追加してください。</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>新規スケジュールタスク</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>スケジュールタスクを編集</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>曜日を選択してください。</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>日</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 はこの地域には存在しません（その夜は時計がこの時刻を飛ばして進められます）。別の時刻または別の開始日を選択してください。</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 設定のバックアップ ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>このプロジェクターの設定は不明なため、ファイルは書き込まれませんでした</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>ファイルは書き込まれませんでした</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>ファイル名 %1 は使用できません</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>ファイル %1 を書き込めませんでした</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>一部のプロジェクターはバックアップされませんでした:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>ローカル IP インターフェース</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>この IP でターゲットに接続</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>最大検索ターゲット数</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>最大検索ターゲット数</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP ポート</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP 受信ポート</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP 送信ポート</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>1～65535 のポートを入力してください</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>インターフェースが見つかりません</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>このプロジェクトを削除しますか？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>プロジェクトを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>プロジェクター設定の読み込み</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 設定のバックアップ ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>このプロジェクターで読み取り可能な設定は不明です</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>プロジェクトに保存されていません（%1）</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>一部の設定をプロジェクトに読み込めませんでした:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>グループはすでに存在します。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>プロジェクターを編集</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>プロジェクター名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>編集失敗</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 設定の復元 ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>アドレスなし</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>次のバックアップファイルは別のプロジェクター用に作成されています:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>このまま復元しますか？</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>バックアップファイルが選択されていません</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 はバックアップファイルではありません</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>制御文字を含む値は拒否されました: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>一部のプロジェクターは完全には復元されませんでした:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2（%3 用）</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>プロジェクトはすでに存在します。</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>プロジェクトを上書きできませんでした。</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP アドレス範囲</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無効な IP アドレスです。</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>無効な IP 範囲です: 2 番目の IP は 1 番目の IP 以上である必要があります。</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>ステータスのポーリング間隔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>起動時にアップデートを確認する</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>コマンドファイル</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>ログの保存場所</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>ログをクリア</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>ログを保持</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>設定をプロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 設定の復元 ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>プロジェクトを読み込めませんでした（%1）</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>制御文字を含む値は拒否されました: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>一部の設定をプロジェクターに書き込めませんでした:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 は書き込まれていません</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 は書き込まれていません (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>書き込み済み:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>設定 (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF 転送中</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>未読み込み</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>映像出力なし</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>エッジブレンディング オフ</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF ファイルが破損しています（%1）。</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF ファイルが現在のプロジェクターの解像度と一致しません。</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>DBF ファイルとして保存する前に、DBF をダウンロードしてください。</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>DBF Bias ファイルとして保存する前に、DBF Bias をダウンロードしてください。</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>%1 のブレンドファイルを %2 に送信できません: 先にそのプロジェクターを選択してください。</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>操作の前に DBF Blend ファイルを開いてください。</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>操作の前に DBF Bias ファイルを開いてください。</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>グループ読み込み</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>エッジブレンディング</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>位置合わせパターン</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>プロジェクター位置</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>ブレンド幅</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>黒レベル補正</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>黒レベル補正エリア</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>左上 X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>左上 Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>右上 X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>右上 Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>左下 X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>左下 Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>右下 X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>右下 Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>ブレンド開始位置</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均一性</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>位置 X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>位置 Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>赤ゲイン</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>緑ゲイン</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>青ゲイン</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>ユーザーマッピング</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>ブレンドゲイン</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>ブレンドバイアス</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>DBF (Gain) アップロード</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>DBF (Gain) ダウンロード</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) 削除&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>DBF (Gain) ファイルを開く</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>DBF (Gain) に名前を付けて保存</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>上リフト</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>DBF (Bias) アップロード</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>DBF (Bias) ダウンロード</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) 削除&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>DBF (Bias) ファイルを開く</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>DBF (Bias) に名前を付けて保存</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 字カーブ</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>光源出力</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>エコ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF ファイル (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>DBF (Gain) ファイルを書き込み</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>DBF (Gain) ファイルをプロジェクターにアップロードしますか？</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>DBF (Bias) ファイルを書き込み</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>DBF (Bias) ファイルをプロジェクターにアップロードしますか？</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>DBF (Gain) ファイルを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>プロジェクター内の DBF (Gain) ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>DBF (Bias) ファイルを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>プロジェクター内の DBF (Bias) ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>DBF ファイルを保存</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>DBF (Bias) ファイルを保存</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>シングル</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: %2 秒以内に応答がありません</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: 未接続</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>「%1」（コマンド %2 / %3）</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: %2 に応答する前に接続が閉じられました</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: %2 に応答がありません</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>グループ読み込み: %1 は読み込まれませんでした</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>次のプロジェクターは読み込まれませんでした:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>初期化失敗</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>ファンロック（回転エラー）</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>ファン回転数エラー（高すぎるまたは低すぎる）</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>通信失敗</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD 異常</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD 異常</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>シーケンス異常</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>寿命超過</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>点灯失敗</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>電圧 (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>カラーセンサー異常</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>カラーセンサー未接続</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>システムファン (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>ブロワー(17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>カラーホイール</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>蛍光体ホイール</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>回転エラー</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>読み込み失敗</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>環境チェック失敗</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>温度センサー</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>吸気口温度センサー</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD 温度センサー</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>吸気口 2 温度センサー</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>初期化エラー（または未検出）</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>温度異常（高温）</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>低温</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>ドア開放</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>サーマルブレーク</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>温度状態 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>温度状態 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>温度状態 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>温度状態 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>サーマルブレークが作動しました</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>システム EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>読み書き失敗</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>チェックサムエラー</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>ホスト MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>ホスト MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>ポート 0 異常</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>ポート 1 異常</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>ポート 2 異常</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>ポート 3 異常</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>スケーラー</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>OSD の読み込み失敗</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>デジタルレシーバー</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC デコーダー</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS トランスミッター</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>GPIO 拡張</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>ワーピングチップ</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>ファンドライバー</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>モーターボード</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>システムビュー</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45 ボード</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>圧力センサー</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G センサー</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>レーザーバンク</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>レーザーダイオード</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>ポンプ</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>ウォーターポンプ</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>回転数が低すぎます</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>回転数が高すぎます</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU（スタンバイ MCU）</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C 異常</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>エクスポートの準備</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>ステップ:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>アクティブなワーピングが不明です：カスタムワーピングではありません。</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>アクティブなワーピングは %1 で、カスタムワーピングではありません。</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>レイアウトを設定してください（レイアウト -&gt; 編集）</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>この機能は OSD での操作が必要です。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>終了する前に変更をプロジェクターに保存しますか？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>キャリブレーションのパラメーターを収集</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>これらのパラメーターを確認して変更してください</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半径しきい値</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>円マージン</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3 チェック: %1: カメラ画像がありません。</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3 チェック: %1: %3 行の完全な行に %2 個のドットが見つかりました。3 行に 9 個のドットが必要です。</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>検証チェック: %1: カメラ画像がありません。</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>検証チェック: %1: 3 x 3 判定から検出パラメーターが得られませんでした。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>検証チェック: %1: 検証パターンに %2 個の図形が見つかりました。30 個以上が必要です。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>検証チェック: %1: 検証パターンに %2 個のドットが見つかりました。90 個以上が必要です。</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>検証チェック: %1: ドットを並べるための 3 x 3 判定がありません。</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>検証チェック: %1: 見つかった %2 個のドットを並べられませんでした。</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>カメラエラー - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>しきい値とカメラのパラメーターを変更してください。</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>パラメーターを収集</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>パターン %1 のチェック: %2: カメラ画像がありません。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>パターン %1 のチェック: %2: ドットを見つけるための 3 x 3 判定がありません。</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>ドットを抽出</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>パターン %1 のチェック: %2: %3 個のドットが見つかりました。90 個以上が必要です。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>パターン %1 のチェック: %2: 黄色の判定ドットが見つかった %3 個のドットの中にありません。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>パターン %1 のチェック: %2: 見つかった %4 個のドットのうち %3 個がグリッドに合っています。150 個以上が必要です。</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - TP%2 マップ完了</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>%1 のドットパターンが一致しません。パターン %2 が他のパターンから %3 カメラピクセル離れています。</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>%1 のドットパターンが互いに一致しません。</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>プロジェクターには何も送信していません。カメラとスクリーンを動かさずに、しきい値を確認して、もう一度検証してください。</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>統合チェック: %1: 統合したグリッドの角のセルの周りのドットがありません。</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>カメラエラー - ドットの統合</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>統合チェック: %1: パターン %2 が他のパターンから %3 カメラピクセル離れています。</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>統合チェック: %1: 4 つのパターンが一致しません。</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>統合チェック: %1: 見つかったドットからマップを計算できませんでした。</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>統合エラー</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>マッピングチェック: %1: %3 個中 %2 個のターゲットノードが検出されたドット上にあります。</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>マッピングチェック: %1: %3 個中 %2 個のターゲットノードがドット上にあります。ブレンド（%4 ピクセル）が最も狭い重なり（%5 ピクセル）より広くなっています。</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>マッピングチェック: %1: ターゲット領域がマッピングされませんでした。</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>ワーピングテーブルのチェック: %1: ノードからワーピングテーブルを計算できませんでした。</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>ワーピングファイルのチェック: %1: ワーピングファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>ワーピングファイルを書き込めません</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>次の項目を確認してください。</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>カメラ位置</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>入力の選択</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>ブレンドセルのチェック: %1 は %2 x %3 レイアウトのどのセルにもありません。</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>ブレンドセルのチェック: %2 台中 %1 台のプロジェクターが %3 x %4 レイアウトのセルにあります。</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>タイリングのチェック: %2 台中 %1 台のプロジェクターにマップがあります。ウォールには 2 台必要です。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>重なりのチェック: %1 と %2 は重なっていません（0 ピクセル、0 %）。ブレンドには %3 ピクセル（%4 %）以上の重なりが必要です。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>重なりのチェック: %1 と %2 の重なりは %3 ピクセル（%4 %）です。ブレンドには %5 ピクセル（%6 %）以上が必要です。</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>スタッキングのチェック: %2 台中 %1 台のプロジェクターにマップがあります。</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>スタッキングのチェック: %1 台すべてのプロジェクターが投写する領域がありません。</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>目標位置に到達できません</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>目標位置に到達できません</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 はカメラの画像から一部はみ出しています：その画像は左端を約 %2 カメラピクセル越えています（%3 % が見えていません）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 はカメラの画像から一部はみ出しています：その画像は上端を約 %2 カメラピクセル越えています（%3 % が見えていません）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 はカメラの画像から一部はみ出しています：その画像は右端を約 %2 カメラピクセル越えています（%3 % が見えていません）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 はカメラの画像から一部はみ出しています：その画像は下端を約 %2 カメラピクセル越えています（%3 % が見えていません）。</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>カメラに見えない部分は測定されません。画像全体がカメラに映るまでカメラの向きを変えるかレンズを動かしてから再度検証するか、「次へ」で続行してください。</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>入力選択</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>DisplayPort 1</source>
        <translation>DisplayPort 1</translation>
    </message>
    <message>
        <source>DisplayPort 2</source>
        <translation>DisplayPort 2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>SDI</source>
        <translation>SDI</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>画像ブランキング</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>テストパターン</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>クロスハッチ</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V バースト</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H バースト</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>カラーバー</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>入力選択</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>アップデート情報</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>レイアウトエディター</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>ファイルに読み取れないデータが含まれています。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>の上限は</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>保存に失敗しました
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>リストの各プロジェクターをレイアウトのセルにドラッグしてください。</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>レンズロック</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>レンズコントロール</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>長押し = オートリピート</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>レンズセンター</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>レンズを上へシフト</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>レンズを下へシフト</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>レンズを左へシフト</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>レンズを右へシフト</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>フォーカスを近くへ</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>フォーカスを遠くへ</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>レンズを上へ微調整</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>レンズを下へ微調整</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>レンズを左へ微調整</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>レンズを右へ微調整</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>ズームインを微調整</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>ズームアウトを微調整</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>フォーカスを近くへ微調整</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>フォーカスを遠くへ微調整</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>レンズを停止</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>レンズロック</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>メモリー 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>メモリー 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>メモリー 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>メモリー 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>メモリー 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>メモリー 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>メモリー 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>メモリー 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>メモリー 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>メモリー 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>レンズメモリー</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>レンズタイプ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>非超短焦点</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>実行前にサポートブラケットを取り外してください</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>レンズセンター</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>「レンズセンター」を実行しますか？</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」の読み込みを拒否しました。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」の読み込みに応答しませんでした。</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」への保存を拒否しました。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」への保存に応答しませんでした。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」の消去を拒否しました。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>プロジェクター %1 がレンズメモリー「%2」の消去に応答しませんでした。</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>プロジェクター %1 がレンズメモリーのコマンドを拒否しました。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>プロジェクター %1 がレンズメモリーのコマンドに応答しませんでした。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>プロジェクターの電源が入っていて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>レンズ位置を保持していないメモリーは読み込めません。</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>レンズを目的の位置に動かしてから、先に「保存」をクリックするか、別のメモリーを選んでください。</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>メモリー %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>ビットマップではありません</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>未対応の情報ヘッダー</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>サイズが不正です</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>ピクセルデータがファイルの範囲外にあります</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>%1 ビットの色深度には対応していません</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>ピクセルデータを読み込めません</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>画像を読み込めません</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>画像をデコードできません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>変換後のロゴが大きすぎます</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>画像をコピーできません</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>ロゴファイルを書き込めません</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>bmp の読み込みエラー</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>エッジブレンディング</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>カラーマッチング</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>マスキング</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>ステータスを更新</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>ブレンド</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>ワーピング</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>カスタムワーピング</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>オンラインアップデート</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>プロジェクター一覧</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>プロジェクター一覧</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>共通設定</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>ローカル IP インターフェース</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Corvane Beamdesk</source>
        <translation>Corvane Beamdesk</translation>
    </message>
    <message>
        <source>Beamdesk</source>
        <translation>Beamdesk</translation>
    </message>
    <message>
        <source>Debug TCP</source>
        <translation>TCP デバッグ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>設定の場所を開く</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>光源時間 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>光源時間 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>フィルター使用時間</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>マスク編集</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>プロジェクトを保存しました。</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>スケジュールはオンです。</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>このプロジェクターの電源をオンにしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>このプロジェクターの電源をオフにしますか？</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>[OK] をクリックした場合は、ステータスの更新をお待ちください。</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>電源オン中:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>電源オフ中:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>応答なし@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>このグループのすべてのプロジェクターの電源をオンにしますか？</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>このグループのすべてのプロジェクターの電源をオフにしますか？</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- グループ電源オン ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- グループ電源オフ ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>件のコマンドを実行しました！</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> 情報をエクスポートしました！</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>ログファイルの保存エラー！</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Beamdesk プロジェクトのファイルとして無効です。</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>プロジェクトを次のファイルとして保存しました:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>すべてのステータスを更新</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>ご意見、ご提案、ご感想をお寄せください。&lt;br&gt;お客様により良い製品をお届けするために役立てます。</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>ターゲットを検索中       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>検索をキャンセルしました。 </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>検出されたターゲット: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>すべてのステータスを更新</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>UDP の応答がありません！</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- ステータス確認 ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>プロジェクトを次のファイルとして保存できませんでした:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>アップデートサーバーが設定されていないため、Beamdesk は新しいバージョンを確認できません。</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>何もダウンロードまたは変更されませんでした。</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>更新を元に戻す</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>プラグインファイルの前回の更新を元に戻す</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- スケジュール %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Beamdesk プロジェクトファイルを開く</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL リンク: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>ファイルの取り消しを確認</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>元に戻せるファイルはありません。</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>ファイルの更新を元に戻す</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>更新したファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>ファイルを開けません。ファイルのアクセス権を確認してください</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>ファイルを更新</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>すべての更新が完了しました。アプリケーションの再起動が必要です。
今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk を再起動できませんでした。手動で起動してください。</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Roruz Uviruv を終了していることを確認してください。</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>終了する前に変更をプロジェクターに保存しますか？</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>アップデート中...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 は保存されませんでした: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>JSON ファイルの解析エラー。</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>ファイルの更新を確認</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>更新が必要なファイルはありません</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>ファイルを更新できます。続行しますか？</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 を更新中</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>%1 を保存できません。ファイルのアクセス権を確認してください</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>アップデート確認エラー</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL エラー</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>SSL エラーが 1 つ以上発生しました:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>キャリブレーションを読み込めません: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>ヘルプを表示できません。</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>コマンドの前に状態を問い合わせたとき、次のプロジェクターが応答しませんでした:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>コマンドはそれでも送信されました。接続と電源を確認してください。</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>次のプロジェクターはエラーを報告しているため、切り替えませんでした:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>プロジェクト %1 を保存できません: %2。別の名前でプロジェクトを保存するまで (名前を付けて保存)、変更は保持されます。</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>読み取り専用のプロジェクト</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>プロジェクトファイル
%1
に書き込めません: %2。

変更はこのファイルに保存されません。変更を残すには別の名前でプロジェクトを保存するか、読み取り専用のまま続行してください。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>読み取り専用で続行</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>プロジェクト %1 の変更をファイルに保存できませんでした (%2)。

別の名前のプロジェクトとして保存しますか?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (未保存の変更)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>ドッキング解除</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>ステータスコード</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>次のプロジェクターには入力「%1」がないため、切り替えていません:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>マスクをプロジェクター %2 のメモリー %1 に書き込みます。</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>マスキング</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>プロジェクター %1 にはメモリー「オフ」が選ばれています。マスクを書き込まず、マスキングをオフにします。</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>プロジェクター %1 をメモリー「オフ」に切り替えられませんでした: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>%1 にはメモリー「オフ」が選ばれています。そこにはマスクを書き込まず、マスキングをオフにします。</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>転送を中止しました</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>%1 に書き込まれませんでした：%2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>プロジェクター %2 のメモリー %1 にマスクを書き込めませんでした:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>%1 から読み込まれませんでした：%2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>プロジェクター %1 にはメモリー「オフ」が選ばれています。マスクを保持していないため、何も読み込みません。先に読み込むメモリーを選んでください。</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>プロジェクター %2 のメモリー %1 からマスクを読み込みました。</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>プロジェクター %2 のメモリー %1 からマスクを読み込めませんでした:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>プロジェクターに書き込みました：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>プロジェクターから読み込みました：%1。</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>%1 にはメモリー「オフ」が選ばれています。マスクを保持していないため、そこからは何も読み込みません。</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>マスキングビューに表示されていません</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>シングルビュー</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>操作を元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>操作をやり直す</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>点を編集</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>点を追加</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>点を削除</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>設定の微調整</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>選択範囲を微調整</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>選択したビットマップを切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>選択したビットマップをコピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>画像を変更</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>1 つ上へ</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>1 つ下へ</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平方向に揃える</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>選択した点を水平方向に揃える</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直方向に揃える</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>選択した点を垂直方向に揃える</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>ビューをコピー</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>ビューを貼り付け</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>ビューを右に 90 度回転</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>ビューを左に 90 度回転</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>ビューを貼り付け（左右反転）</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>ビューを貼り付け（上下反転）</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>ビューを回転</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>ビットマップファイルをインポート</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>ビットマップファイル (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>マスク編集</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>このマスキングプロジェクトは別のパネルサイズ用に作成されています。プロジェクターのパネルは %1 x %2 です。</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>マスキングプロジェクトが存在しないエッジカラーを参照しています。</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>マスキングプロジェクトのエッジに %1 個を超える制御点があります。</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>マスキングプロジェクトのビットマップがプロジェクターのパネルより大きくなっています。</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>プロジェクトファイルを開けません。</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>マスキングプロジェクトのファイルとして無効です。</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>プロジェクトファイル %1 を保存できません: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>マスク画像を %1 にエクスポートできません: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>マスキング</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>マスクのファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>プロジェクターのファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>プロジェクターが「%1」を拒否しました（%2）</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>プロジェクトにこのメモリのマスクがありません</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>点を編集</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>点を追加</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>点を削除</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>設定の微調整</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>選択範囲を微調整</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>選択した項目をコピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>画像を変更</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平方向に揃える</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>選択した点を水平方向に揃える</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直方向に揃える</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>選択した点を垂直方向に揃える</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>操作を元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>操作をやり直す</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>サービス IP エラー</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>ソケットのバインドに失敗しました</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>すでにバインドされているか、root 権限が必要な可能性があります</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>ユーザーによる中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>コマンドエラー</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>不明なコマンド</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP が空です</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>コマンドタイムアウト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>ラインマスク</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>エッジ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>ベジェ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>ビットマップマスク</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>中心位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>プロジェクターの解像度に合わせる</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>マスキング制御</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>ユーザー 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>ユーザー 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>プロジェクターからマスクを削除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>ノードを表示</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>マスキングファイル</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>外部ビットマップにエクスポート</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>マスキングをリセット</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>ビットマップファイルをインポート</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>ビットマップファイル (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>このファイルは読み込み可能な画像ではありません。</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>プロジェクトファイル (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>プロジェクトファイルを保存</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>ビットマップファイルをエクスポート</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>入力 bmp ファイルは単色にしてください</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>メモリーが「オフ」の間に描いたマスクは、どのメモリーにも保持されません。
「%1」のマスクとして保持しますか？（いいえ: 破棄され、「%1」は自身のマスクを表示します。）</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>マスクの位置をロック</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>アップデート中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>JSON ファイルの解析に失敗しました。</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>提供されたアップデートは使用できません: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>ファイルの更新を確認</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>ソフトウェアを更新できます。続行しますか？</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>ダウンロードした %1 は保存されませんでした: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>セットアップパッケージ %1 を展開できません: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>インストールを行うため、アップデーターがこれを終了します。
今すぐ続行しますか？</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>ファイルを更新</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>アップデート確認エラー</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>SSL エラーが 1 つ以上発生しました:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL エラー</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 を更新中</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>サイズ: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    サイズ: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>ダウンロード先のローカルパスを取得できません</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>ローカルの場所に書き込めません</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>セットアップパッケージを実行できません</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>ダウンロードしたファイルは削除されました。</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>ダウンロードしたファイル %1 を削除できませんでした。展開しないでください。</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplifi Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常時オン</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>メッセージボックス</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>プロジェクター設定</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>投写方式</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>フロント床置き</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>フロント天吊り</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>リア床置き</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>リア天吊り</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>自動ソース</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自動電源オフ</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>自動電源オン</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>スクリーンフォーマット</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>レターボックス</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>リモコン受光部</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>PIP オプション</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>PIP 入力</translation>
    </message>
    <message>
        <source>HDMI1</source>
        <translation>HDMI1</translation>
    </message>
    <message>
        <source>HDMI2</source>
        <translation>HDMI2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Component BNC</source>
        <translation>コンポーネント BNC</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>3GSDI</source>
        <translation>3GSDI</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新しい項目</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>PIP 位置</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D フォーマット</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>サイドバイサイド</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>トップアンドボトム</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>フレームシーケンシャル</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>左右入れ替え</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>ダークタイム</translation>
    </message>
    <message>
        <source>0.65ms</source>
        <translation>0.65ms</translation>
    </message>
    <message>
        <source>1.3ms</source>
        <translation>1.3ms</translation>
    </message>
    <message>
        <source>1.95ms</source>
        <translation>1.95ms</translation>
    </message>
    <message>
        <source>Sync Delay</source>
        <translation>同期遅延</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>同期基準</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>冷却状態</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>床置き</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>天吊り</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>フリーチルト</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>高地</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>吸気口</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>温度1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>温度2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>温度3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>温度4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>ウォーターポンプ回転数</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷時リセット</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>スタンバイ電力</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>ネットワークモード</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ネットワーク設定を変更すると接続が切断される場合があります。プロジェクターを再検索してください。&lt;/p&gt;&lt;p&gt;システムによってはリセットが必要です。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>カスタムロゴ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>起動ロゴ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>プロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>プロジェクターコマンド制御</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>プロジェクターのすべての設定が工場出荷時の値にリセットされます。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>ネットワーク設定を適用</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>「%1」は有効なアドレスではありません。0～255 の数値 4 つをドットで区切って入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>「%1」は有効なサブネットマスクではありません。ビットは 1 の後に 0 だけが続く必要があります。</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>ネットワーク設定が変更されました。</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>[OK] を押すと変更を適用します。</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>[キャンセル] を押すと変更を取り消します。</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>転送中...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>書き込み中です。お待ちください。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>ソケットのバインドに失敗しました
すでにバインドされているか、root 権限が必要な可能性があります</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>ユーザーによる中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>コマンドエラー</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>書き込みを開始</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>書き込みが完了しました。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>プロジェクターがロゴアップロード用の有効なアドレスを返しませんでした（%1）。</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>プロジェクターがロゴ送信モードを拒否しました。</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>プロジェクターがロゴの書き込みを拒否しました。</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>DBF 送信に対応していません。（CSV を確認してください）</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>書き込みエラー。</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>プロジェクターが DBF 送信モードを拒否しました。</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>失敗しました。このプロジェクターには対応していません。</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB 接続に失敗しました。USB ケーブルを確認してください</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB 通信に失敗しました。プロジェクターの設定を確認してください</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>コントローラーがブートローダーに入りませんでした。</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>セクター %1 の消去に失敗しました。</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>セクター %1 の消去後、コントローラーがビジー状態のままです。</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>消去中...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>コントローラーが書き込み範囲を拒否しました。</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>%1 バイト目で書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>検証中...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>検証失敗: コントローラーのチェックサムがロゴのチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>検証 OK！</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>プロジェクターの接続は 2 分後に切断されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>最大ファイルサイズ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>ファイル形式が正しくありません（BMP ファイルが必要です）</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>画像サイズは (%1 x %2) にしてください</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>画像ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>画像ファイル (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>bmp の読み込みエラー</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>カスタムロゴを書き込み</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>カスタムロゴをプロジェクターに書き込みますか？</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>申し訳ありません。この機種には対応していません。</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>プロジェクターが USB モードに切り替わりませんでした。</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>ロゴファイルがないか破損しています。ロゴを開き直してください。</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>カスタムロゴを消去</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>プロジェクターのカスタムロゴを消去しますか？</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>ロゴは %1 x %2 ピクセルで、プロジェクターのネイティブ解像度は %3 x %4 です。画面全体に表示されない場合があります。</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>ロゴ %1 をプロジェクター用に準備できませんでした: %2。</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>別の画像を開くか、%1 の空き容量を確保してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>ロゴファイル %1 を読み込めなくなりました。</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>ロゴをもう一度開いてから、プロジェクターに書き込んでください。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>プロジェクターの電源が入っていて接続できることを確認してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>ロゴをもう一度書き込んでください。再び失敗した場合は、プロジェクターの電源を入れ直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>プロジェクターが消去コマンドに応答しませんでした。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>プロジェクターの電源が入っていて接続できることを確認してから、ロゴをもう一度消去してください。</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>ファイルエラー</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>プロジェクターが時間内にファイルを受け取りませんでした。プロジェクターとのネットワーク接続を確認してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>ファイル転送ポートを使用しているプログラムを終了してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>ロゴファイルを読み込めませんでした。ロゴをもう一度開いてから、プロジェクターに書き込んでください。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>プロジェクターとのネットワーク接続を確認してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>プロジェクターがファイルを拒否しました。プロジェクターが受け付けるロゴ（ネイティブ解像度のビットマップ）を開いてから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>ロゴをもう一度書き込んでください。再び失敗した場合は、プロジェクターの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>プロジェクターのコマンドファイルに、ロゴのアップロードに必要な「%1」コマンドがありません。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>コマンドファイルを更新する（Config、OTA）か、プロジェクターメーカーのツールでロゴを書き込んでください。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>プロジェクターのコマンドファイルに「%1」の問い合わせがないため、アップロード先のアドレスが分かりません。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>コマンドファイルを更新（Config、OTA）してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>%1 へのカスタムロゴの書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>プロジェクターが「%1」コマンドに応答しませんでした。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>プロジェクターのネットワーク設定を確認してから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>プロジェクターへの他の転送が終わり、映像が表示されるまで待ってから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>プロジェクターが受け付けるロゴ（ネイティブ解像度のビットマップ）を開いてから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>プロジェクターへのブレンドファイルの転送が終わるまで待ってから、ロゴをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>カスタムロゴを %1 に書き込みました。</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>プロジェクター %1 が USB モードを終了しませんでした。</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>プロジェクターの電源を一度切ってから入れ直し、それから使用してください。</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>プロジェクターが USB モードへの切り替えを拒否しました。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>カスタムロゴを USB 経由で %1 に書き込みました。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>プロジェクター %1 がカスタムロゴの消去を拒否しました。</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>%1 のカスタムロゴを消去しました。</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>ファイル %1 のサイズは %2 です。</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>この上限はプロジェクター用に変換した画像に適用されます:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 ピクセル、1 ピクセルあたり 16 ビットで %3 になります。</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>画像ファイル (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>プロジェクターから読み込み</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>画質モード</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>高輝度</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>5400</source>
        <translation>5400</translation>
    </message>
    <message>
        <source>6500</source>
        <translation>6500</translation>
    </message>
    <message>
        <source>7500</source>
        <translation>7500</translation>
    </message>
    <message>
        <source>9300</source>
        <translation>9300</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>2.2</source>
        <translation>2.2</translation>
    </message>
    <message>
        <source>2.35</source>
        <translation>2.35</translation>
    </message>
    <message>
        <source>2.5</source>
        <translation>2.5</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 字カーブ</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>ノイズリダクション</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>ダイナミックブラック</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>1.88</source>
        <translation>1.88</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>レターボックス</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>画像ブランキング</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>スムーズピクチャー</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>光源オフタイマー</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR PQ</source>
        <translation>HDR PQ</translation>
    </message>
    <message>
        <source>Brilliant Color</source>
        <translation>BrilliantColor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>入力バランス</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>設定に名前を付けて保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>設定ファイルの保存エラー！</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>プロジェクトファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>プロジェクトファイル %1 は有効な XML ではありません（%2）。</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>プロジェクトファイル %1 は有効な XML ではありません（%2 行 %3 列: %4）。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>%1 のプロジェクトデータを XML として書き込めません（%2）。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>「%1」は有効なプロジェクト名ではありません。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>プロジェクトフォルダーが設定されていません。</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>プロジェクター一覧を %1 にコピーできません。</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>プロジェクトファイルが設定されていません。</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1 を削除できません。</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>フォルダー %1 を削除できません。</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>ファイル %1 を削除できません。</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>カテゴリー「%1」の設定に名前がないため、保存できません。</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>フォルダー %1 に新しいファイルを作成できません (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>作成先</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>プロジェクトはすでに存在します。</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>グループ名は空にできません。</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>名前にカンマや改行を含めることはできません。</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>「Found」は検出されたプロジェクター用に予約されています。</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無効な IP アドレスです。</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP はすでに存在します。</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>名前に制御文字を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>レイアウトを編集</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>プロジェクターを削除</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>プロジェクターを追加</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>プロジェクターを編集</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>プロジェクター設定の読み込み</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>グループ設定の読み込み</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>プロジェクター設定の書き込み</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>グループ設定の書き込み</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>検出中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>ファイルを開いたときに読み込めなかったため、ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>保存に失敗しました
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>このグループには保存されません！</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>グループはすでに存在します。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>削除失敗</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>少なくとも 1 つのグループが必要です。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>グループ「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>プロジェクター「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>すべてのプロジェクターがオフラインまたはスタンバイのため、操作をスキップしました</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>プロジェクターがオフラインまたはスタンバイ状態です。</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>このまま続行しますか？</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>設定をプロジェクターに書き込み</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>次の手順: グループ内のプロジェクターをクリックすると、「調整」ページで操作できます。</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>次の手順: プロジェクターを「Found」からグループへドラッグします。グループを作るには「Found」を右クリックし、「グループを追加」を選びます。</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>プロジェクターはまだ見つかっていません: リボンの隅にあるネットワークカード（「ローカル IP インターフェース」）を確認してください。変更すると Beamdesk は再度検索します。</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>プロジェクター一覧</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>グループとプロジェクターの追加・編集・削除は「管理」ページで行います。</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>ワーピングを表示</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>ワーピングの位置合わせ</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>これまでにキャリブレーションを行っていません</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>ネットワーク接続エラー</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>次の項目を確認してください</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>プロジェクター接続。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>ネットワーク接続</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>保存されているディスプレイレイアウトが正しくありません</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>キャリブレーションエラー</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>ワーピングファイルを送信できません</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>%1 の結果ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>プロジェクトが %1 の結果を受け付けませんでした</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>%1 のブレンドの結果を保存できませんでした</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>プロジェクターのエラー</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>プロジェクターの状態がオフです。</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>これまでにキャリブレーションを行っていません。</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>クリックでオン/オフを切り替え</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>ジョブを追加</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>スケジュールタスク</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>頻度/間隔</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>前回の実行</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>編集/削除</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>現在の状態</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>スケジュールタスクを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>このスケジュールタスクを削除しますか？</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>操作が完了しました</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>このコンピューターには %1 を表示できるプログラムがありません。</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>ドキュメント %1 がありません。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 は既に実行中です！</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>プロジェクターがマスクを受け取りませんでした</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>メモリ %1 のマスク</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>プロジェクトに保存されたワープがこのプロジェクターのパネルに合いません</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>プロジェクターのコマンドにネットワークサービスアドレスがありません</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>プロジェクターが &quot;%1&quot; を拒否しました</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>プロジェクターがファイルサービスのアドレスを返しませんでした (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>&quot;%1&quot; に応答がありません</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>プロジェクターがワープファイルを受け取りませんでした</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>メモリ %1 のカスタムワープ</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>ウォームアップ</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>投写中</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>テストパターン</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>アップデート情報</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>クロスハッチ</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V バースト</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H バースト</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>カラーバー</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%2 件中 %1 件のコマンドに応答がありません</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>失敗: %1/%2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>名前のないエントリーがあります</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>エントリー「%1」が絶対パスです</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>エントリー「%1」がフォルダーの外に出ています</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>エントリー「%1」はリンクです</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>読み込み可能な ZIP アーカイブではありません</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>アーカイブが空です</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>展開後のサイズが %1 バイトで、%2 の空き容量を超えています</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>%1 に展開できませんでした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>「%1」が %2 の外に配置されました</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>サーバーが %3 に対して %1 %2 を返しました</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>ステータスなし</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 は https アドレスではありません</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>一覧のサイズがバイト数ではありません</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>一覧の SHA-256 が 16 進数 64 桁ではありません</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>ダウンロードが途中で切れました（%2 バイト中 %1 バイト）</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>サイズが %1 バイトですが、一覧では %2 です</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>SHA-256 が一覧と一致しません</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>サーバーが照合用の長さを返しませんでした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>「%1」は通常のファイル名ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>「%1」は https アドレスではありません</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>ワーピングを表示</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>ワーピングの位置合わせ</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: プロジェクトにカスタムワーピングメモリーが保存されていないため、何も読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: プロジェクトにカスタムワーピングメモリーが保存されていないため、何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: プロジェクターはカスタムワーピングメモリーを使用していないため、何も読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: カスタムワーピングは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: カスタムワーピングは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>停止しました: 1 台のプロジェクターのカスタムワーピングは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>停止しました: 1 台のプロジェクターのカスタムワーピングは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>停止しました: %1 台のプロジェクターのカスタムワーピングは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>停止しました: %1 台のプロジェクターのカスタムワーピングは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: プロジェクターにカスタムワーピングメモリーがないため、何も読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: プロジェクターにカスタムワーピングメモリーがないため、何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>プロジェクターにアドレスがありません。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>プロジェクターのコマンドファイルに「%1」コマンドがありません。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>プロジェクターは「%1」コマンドを認識しません。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>プロジェクターが「%1」コマンドを拒否しました。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>プロジェクターに映像が表示され、ほかの転送が行われていないことを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>プロジェクターが「%1」コマンドに応答しませんでした。</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>このプロジェクターのエディターは途中で閉じられました。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>プロジェクターの電源が入っていて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>プロジェクターが転送用の有効なアドレスを返しませんでした（%1）。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>プロジェクターのネットワーク設定を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>プロジェクトでこのプロジェクターのカスタムワーピングのメモリーが選択されていません。</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>プロジェクターはカスタムワーピングのメモリーを使用していません。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>このプロジェクターのカスタムワーピングのメモリーが選択されていません。</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>プロジェクターが時間内に転送を完了しませんでした。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>プロジェクターが「%1」コマンドに時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>プロジェクターにはカスタムワーピングのメモリーがありません。</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>ネットワークモードを元に戻せませんでした。サービスモードのままの可能性があります：%1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>ビューに表示されていないため、ワープを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>カスタムワーピングのファイルとして無効です。</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>カスタムワーピングのキーボードショートカット:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>ノードまたは線を %1 ピクセル移動します。</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>ノードまたは線を %2 ピクセル移動します。</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>ノードまたは線を %3 ピクセル移動します。</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>ノードまたは線を選択します。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>プロジェクターを選択します。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>すべてのノードを選択します。</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>マウスをクリックして関心領域を選択してください:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>カメラを追加</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>モバイル IP アドレス  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>PC の IP アドレス</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP 名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>高速計算</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>プロジェクターを追加</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無効な IP アドレスです。</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>モザイクを自動設定
しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>
