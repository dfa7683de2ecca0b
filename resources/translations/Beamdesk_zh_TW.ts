<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>發行說明</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>警告：本電腦程式受版權法和國際條約保護。未經授權複製或分發本程式或其任何部分，可能導致嚴重的民事和刑事處罰，並將在法律允許的最大範圍內受到起訴。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>支援的型號</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>參考</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. 保留所有權利。</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>無法顯示發行說明。</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>梯形校正</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>四角調整</translation>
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
        <translation>線性度</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>枕形</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>水平梯形</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>垂直梯形</translation>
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
        <translation>鏡頭投射比</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>牆角</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>四角模式</translation>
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
        <translation>消隱</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 為空</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>此投影機不支援下載 DBF 檔案</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>此投影機不支援下載 DBD_BIAS 檔案</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 檔案已損壞（%1）。</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>此投影機不支援上傳 DBF 檔案</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>此投影機不支援上傳 DBD_BIAS 檔案</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>此投影機無法刪除 DBF (Gain) 檔案。</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>此投影機無法刪除 DBF (Bias) 檔案。</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>使用者中止</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>投影機拒絕了 DBF (Gain) 檔案。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>投影機未刪除 DBF (Gain) 檔案。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>融合偏置檔案為空。
是否要清除電腦中的融合偏置資料？</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>投影機拒絕了 DBF (Bias) 檔案。</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>投影機未接收 DBF (Bias) 檔案。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>投影機未刪除 DBF (Bias) 檔案。</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>融合增益內容為空。
是否要清除電腦中的融合增益資料？</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>從投影機接收的 DBF 檔案已損壞（%1）。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>融合偏置檔案為空。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp 錯誤： </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>指令逾時</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>投影機無應答（%1）。</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>正在寫入，請稍候。</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>讀取完成。</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>燒錄錯誤。</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>寫入完成。</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 不是投影機位址</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 沒有檔案服務位址（其最後一段為 255）</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>%1 的檔案服務位址將是廣播位址 %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>未選擇檔名</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>無法讀取校正結果 %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 未關閉快門：命令遭拒絕或沒有回應。</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 未開啟快門：命令遭拒絕或沒有回應。</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>未用它拍攝到任何內容。請檢查投影機及其網路連線，然後重做此步驟。</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>投影機錯誤</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>%2 的融合寬度「%1」不是數字</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 將「%2」從 %3 設為 %4，而不是 %5（融合寬度 %6）</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>邊緣融合錯誤</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>未向投影機傳送任何內容。請選擇較小的融合寬度。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>請使用同一型號的投影機</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>佈局錯誤</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>請填滿佈局</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>至少需要兩台投影機</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>方法錯誤</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>請選擇一種方法</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>投影機不支援此功能</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>請先重設拼接並重新整理 HDMI 輸出</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>投影機的解析度不同</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>投影機電源已關閉</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>不支援自訂變形</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>相機輔助</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>傳輸錯誤</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>指令錯誤</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知指令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 為空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>指令逾時</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> 上一步 </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      下一步      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>請選擇功能</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>螢幕對齊</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>影像匹配</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>堆疊</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>變形 + 融合區域</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>變形</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>融合區域</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>套用校正結果</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>自動調整幾何設定，使多投影畫面與目標區域匹配。</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>藉助相機輔助調整色彩 HSG 和亮度，使多台投影機的色彩保持一致。</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>多投影堆疊時，在固定區域內自動校正幾何設定。</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>相機  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>投影機群組  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>顯示輸出  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>感興趣區域</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>按住 = 自動重複</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>變焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步長</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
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
        <translation>閾值 </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>影像閾值</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半徑閾值</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>圓形邊距</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>開始收集資訊</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   取消   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>調整模式</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>節點選擇</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>中上</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>中下</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>融合區域設定</translation>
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
        <translation>測試圖案</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>幾何圖案</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>純色圖案</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>測試圖案 </translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>紅色增益</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>光源功率 </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>綠色增益</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>色溫</translation>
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
        <translation>原生</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>藍色增益</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       初始       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>投影機鏡頭控制  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        相機濾波    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   微調    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>開始校正</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>網路連線錯誤</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>請檢查以下各項</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>投影機連線。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>網路連線</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>請更換相機</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>相機錯誤 - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>請設定可用的相機</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>相機錯誤 - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>請設定可用的相機</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>相機錯誤</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>請檢查連線</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>佈局錯誤</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>投影機錯誤</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> 完成 </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>儲存網格檔案</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>未匯出 %1 的網格</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>資料夾錯誤</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>無法建立校正資料夾</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>請在佈局的所有位置放置投影機</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>顯示錯誤</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>請正確選擇顯示裝置</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>功能錯誤</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>請選擇要執行的功能</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>請選擇可用的相機</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>請在佈局中設定一台以上的投影機</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自動校正</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>確定要進行校正嗎？</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>所有設定都將被重設。</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>投影機不支援此功能。</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>拼接錯誤</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>請重設拼接，可按功能下拉式選單旁的預設按鈕</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>請確認設定適合校正</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>多於 1 個輸出</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>顯示輸出不同</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>投影機 %1 / %2：%3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>正在驗證，請稍候。</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始終</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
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
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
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
        <translation>明亮</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吊掛</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>吊掛正投</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>吊掛背投</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>劇院</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>彩條</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>恆定</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>正在冷卻</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>四角調整</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM 模擬</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>細節</translation>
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
        <translation>節能</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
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
        <translation>底片</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>畫面封裝</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>畫面循序</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>自由曲面（OSD）</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正投</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>正投 + 背投</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>全範圍 (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>增益與提升</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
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
        <translation>內部</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>梯形校正</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>燈泡</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>有限</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>有限 (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>長焦</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>手動色彩匹配</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>記憶 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>記憶 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>記憶 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>中性</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>已開啟</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>其他，見型號</translation>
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
        <translation>子母畫面</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>枕形</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>背投</translation>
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
        <translation>紅色</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>短焦</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>左右並排</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>桌面</translation>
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
        <translation>上下</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST 鏡頭</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>使用者 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>使用者 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>使用者對應</translation>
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
        <translation>視訊</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>牆角</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>正在預熱</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>白色「全」</translation>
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
        <translation>服務</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:類別</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>功能名稱</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP 指令</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>重設目前影像模式的設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>重設色彩設定</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>色調、飽和度和增益在色彩模式「%1」中設定：請在「%2」中選擇該模式。</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>選擇顏色</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色彩空間</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI 範圍</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI 格式</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>自動測試圖案</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>提升</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>影像消隱</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>確定要繼續嗎？</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>目前影像模式的所有設定都將被重設，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>投影機 %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>白色的紅色增益</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>白色的綠色增益</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>白色的藍色增益</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>某個白色增益</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>紅色增益</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>綠色增益</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>藍色增益</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>青色增益</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>洋紅增益</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>黃色增益</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>該顏色的增益</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>沒有更接近：已還原之前的值</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>校正沒有穩定下來</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>投影機之間的差異（相機，調整前後）：</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>投影機之間的白色差異超出了白色增益匹配範圍所能彌補的程度：在此頁面調整較亮投影機的光源功率可縮小差異。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>已測量並去除相機向影像邊緣的亮度衰減（在測量區域中最多 %1 %）。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>已測量相機向影像邊緣的亮度衰減：在測量區域中低於 0.5 %。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>無法測量相機向影像邊緣的亮度衰減：部分差異可能來自相機。</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>匹配範圍無法消除剩餘差異</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 無法在其匹配範圍 %2..%3 內消除剩餘差異（%4：%5，%6：%7）</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 無法在其匹配範圍內消除剩餘差異（%2：%3，範圍 %4..%5；%6：%7，範圍 %8..%9）</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>正在檢查色彩</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>相機的測量值與要求不符（準位超過 255 或點數不同）。
請檢查相機，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>相機沒有回應：%1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>相機沒有回應其測量。
請檢查相機及其位址，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>在相機中，%1 的白色光很弱。
請確認其快門已開啟並正在顯示其顯示輸出，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>在相機中，%1 的白色幾乎不比黑色亮。
請調暗房間或提高相機曝光，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>相機始終沒有看到 %1 顯示所要求的顏色。
請確認每個顯示輸出都連接到對應的投影機，然後重新開始。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 未接受還原的某項色彩設定。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 未接受某項色彩設定（遭拒絕或沒有回應）。
請檢查投影機，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>相機曾在 255 處飽和：其光量已降至 %1 Hz、ISO %2。</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>即使光量最低，相機仍在 255 處飽和。
請調暗投影機或將相機移遠，然後重新開始。</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>在投影機區域中，相機影像在 255 處飽和。
請降低相機曝光，然後重新開始。</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>色彩匹配已取消：色彩設定已還原。</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>色彩設定已還原為原狀。</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>色彩匹配</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG 白色校正</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG 紅色校正</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG 綠色校正</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG 藍色校正</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG 青色校正</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG 洋紅校正</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG 黃色校正</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>沒有收到相機的影像。
請確認相機已開啟並正在傳送影像，然後重新開始。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>相機仍能看到上一台投影機的區域。</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>雜訊錯誤</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>請調整閾值以降低環境光雜訊，或關閉燈光</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>無法寫入 %1 的色彩結果</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>色彩步驟</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>網路連線錯誤</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>這些投影機未接受全部色彩設定</translation>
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
        <translation>輸入</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何校正</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>自訂 Logo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>輸入選擇</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>影像消隱</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>測試圖案</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字網格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直條紋</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平條紋</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩條</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>記錄檔另存為</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>記錄檔儲存出錯！</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>自訂 Logo</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>原生解析度</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>指令錯誤</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知指令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 為空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>指令逾時</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>儲存變形檔案</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>變形檔案 (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>檢視變形檔案</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>無法開啟自訂變形檔案。</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>開啟校正檔案</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT 網格點為空。</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>開啟檔案以寫入失敗。</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>不是有效的自訂變形專案檔案。</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>網格檔案 (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>開啟網格檔案</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>無法將變形專案儲存為檔案：</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>變形專案已儲存為檔案：</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>儲存網格檔案</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>網格檔案 (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>網格已儲存為檔案：</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>無法寫入變形檔案：%1（%2）</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>無法計算變形：網格的列或欄相交或接觸。請移動位於 %1（從左上角起算）的控制點，使其不再相交或接觸；變形未寫入。</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>無法寫入變形：變形到達 (%1, %2)，超出投影機可處理的範圍。請將位於 %3（從左上角起算）的控制點移回面板方向；變形未寫入。</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>網格檔案 %1 將變形移至 (%2, %3)，超出投影機可處理的範圍；未開啟該檔案。</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>%1 的編輯器沒有顯示變形：未產生變形，也未向投影機傳送任何內容。請先開啟或重設變形。</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>對齊所選網格</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>重設所選網格</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>列網格對稱</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>欄網格對稱</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>列網格均分</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>欄網格均分</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>新增垂直線</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>新增水平線</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>刪除垂直線</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>刪除水平線</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>指令錯誤</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>不是有效的自訂變形檔案。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作逾時</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>繫結通訊端失敗
可能已被佔用，或需要 root 權限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>使用者中止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>投影機的命令檔中沒有「%1」命令。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影機未回應「%1」命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>請確認投影機已開機且可以連線，然後再試一次。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>投影機無法辨識「%1」命令。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>無法傳送「%1」命令：投影機沒有位址。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>投影機拒絕了「%1」命令。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>請等到投影機顯示畫面且沒有其他傳輸正在進行，然後再試一次。</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>無法產生變形檔，未傳送任何內容。</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>沒有與投影機的平滑畫面設定相符的接收命令。</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>傳輸已停止。</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>投影機傳送了無效的檔案（%1）。</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>請先將變形寫入投影機的記憶體，然後重新讀取。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>請檢查與投影機的網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>從投影機讀取檔案 %1 失敗（%2）。</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>向投影機傳送檔案 %1 失敗（%2）。</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>已將自訂變形寫入投影機。</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>寫入自訂變形失敗。</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>已在投影機上顯示自訂變形。</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>顯示自訂變形失敗。</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>已從投影機讀取自訂變形。</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>讀取自訂變形失敗。</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>自訂變形儲存區已清除。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>清除自訂變形儲存區失敗。</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>已在投影機上顯示抓取點。</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>顯示抓取點失敗。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>向 %1 寫入自訂變形失敗。</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>從 %1 讀取自訂變形失敗。</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>未向 %1 寫入任何內容。</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>未從 %1 讀取任何內容。</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>未寫入 %1：%2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>未從 %1 讀取：%2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>已略過 %1：%2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>因傳輸已停止而未寫入：%1。</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>因傳輸已停止而未讀取：%1。</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>已寫入投影機：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>已從投影機讀取：%1。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>檢視中沒有投影機：未寫入任何內容。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>檢視中沒有投影機：未讀取任何內容。</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>在 %1 上顯示自訂變形失敗。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>清除 %1 的自訂變形記憶體失敗。</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>在 %1 上顯示抓取點失敗。</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>自訂變形控制</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>儲存區</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>欄數 (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>列數 (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>對稱</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>貼齊模式</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>分佈模式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>重設網格</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>更改平滑畫面後重新整理變形</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>節點顏色</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>節點邊框顏色</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>節點邊框</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>選取節點顏色</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>選取節點</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>選取節點邊框顏色</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>選取邊框</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線條顏色</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG 白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>變形檔案</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>開啟網格檔案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>網格另存為</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>鍵盤移動距離</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>欄數 (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>列數 (%1-%2)</translation>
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
        <translation>無</translation>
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
        <translation>全部</translation>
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
        <translation>此解析度可能導致現有變形被修改。</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>是否要更改？</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>網格檔案 (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>使用者儲存區 %1 為空。</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新資訊</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>投影機返回了不存在的儲存區 %1。</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>使用者 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>使用者 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>選擇節點或線。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>選擇投影機。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>選擇所有節點。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何校正</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>未讀取</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>比檔案頭還短</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>無法讀取尺寸欄位</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>%2 x %3 的類別 %1 不是面板幾何</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>檔案頭校驗和</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>正文校驗和</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>比任何融合檔案都大</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>新增專案失敗</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>專案已存在。</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>新增投影機</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>請先新增一個群組。</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>新增排程任務</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>編輯排程任務</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>請選擇一天。</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>此處不存在 %1 %2：當晚時鐘會撥快跳過這一時間。請選擇其他時間或其他開始日期。</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>儲存到</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>字首</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影機</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 備份設定 ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>此投影機沒有已知設定，未寫入檔案</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>未寫入檔案</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>檔名 %1 不可用</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>無法寫入檔案 %1</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>部分投影機未備份：</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>本機 IP 介面</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>使用此 IP 連線目標</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>最大搜尋目標數</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>最大搜尋目標數</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 連接埠</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP 接收連接埠</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP 傳送連接埠</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>儲存並關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>請輸入 1 到 65535 之間的連接埠</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>找不到介面</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到檔案。</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>刪除專案</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>確定要刪除此專案嗎？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>無法刪除專案。</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>讀取投影機設定</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>儲存到</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 備份設定 ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>此投影機沒有已知的可讀取設定</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>未儲存到專案中（%1）</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>部分設定無法讀入專案：</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>群組已存在。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重新命名失敗</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>編輯投影機</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>投影機名稱</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>編輯失敗</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 還原設定 ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>無位址</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>以下備份檔案是為其他投影機制作的：</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>仍要還原嗎？</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>未選擇備份檔案</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 不是備份檔案</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>包含控制字元的值被拒絕：%1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>部分投影機未完全還原：</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1：%2（適用於 %3）</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>專案已存在。</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>是否要覆寫？</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>無法覆寫專案。</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP 位址範圍</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無效的 IP 位址。</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>無效的 IP 範圍：第二個 IP 應大於或等於第一個 IP。</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>狀態輪詢間隔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>啟動時檢查更新</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>指令檔案</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>記錄位置</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>開啟記錄資料夾</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除記錄</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>保留記錄</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>儲存並關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>將設定寫入投影機</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 還原設定 ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>無法讀取專案（%1）</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>包含控制字元的值被拒絕：%1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>部分設定無法寫入投影機：</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 未寫入</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 未寫入（%2）</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>已寫入：</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>設定（%1）</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF 傳輸中</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>未讀取</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>未投影</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>邊緣融合關閉</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 檔案已損壞（%1）。</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF 檔案與目前投影機的解析度不匹配。</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>請先下載 DBF，再另存為 DBF 檔案。</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>請先下載 DBF Bias，再另存為 DBF Bias 檔案。</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>%1 的融合檔案無法傳送到 %2：請先選擇該投影機。</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>操作前請先開啟 DBF Blend 檔案。</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>操作前請先開啟 DBF Bias 檔案。</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>群組讀取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>對齊圖案</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>投影機位置</translation>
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
        <translation>置中</translation>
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
        <translation>融合寬度</translation>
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
        <translation>重設</translation>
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
        <translation>黑階提升</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>黑階提升區域</translation>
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
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>融合起始位置</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均勻性</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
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
        <translation>紅色增益</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>綠色增益</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>藍色增益</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>使用者對應</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>傳輸檔案</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>融合增益</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>融合偏置</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>上傳 DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>下載 DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;刪除 DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>開啟 DBF (Gain) 檔案</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>DBF (Gain) 另存為</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>上提升</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>上傳 DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>下載 DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;刪除 DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>開啟 DBF (Bias) 檔案</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>DBF (Bias) 另存為</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽瑪</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 曲線</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>光源功率</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>節能</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF 檔案 (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias 檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>寫入 DBF (Gain) 檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>確定要將 DBF (Gain) 檔案上傳到投影機嗎？</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>寫入 DBF (Bias) 檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>確定要將 DBF (Bias) 檔案上傳到投影機嗎？</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>刪除 DBF (Gain) 檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>確定要刪除投影機中的 DBF (Gain) 檔案嗎？</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>刪除 DBF (Bias) 檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>確定要刪除投影機中的 DBF (Bias) 檔案嗎？</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>儲存 DBF 檔案</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>儲存 DBF (Bias) 檔案</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單個</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1：%2 秒內無回應</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1：未連線</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>「%1」（命令 %2/%3）</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1：%2 得到回應前連線已關閉</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1：%2 無回應</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>群組讀取：未讀取 %1</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>以下投影機未讀取：</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>初始化失敗</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>風扇鎖死（轉動錯誤）</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>風扇轉速錯誤（過高或過低）</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>通訊失敗</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>無錯誤</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD 故障</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD 故障</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>時序失敗</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>超過壽命</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>點亮失敗</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>電壓 (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>色彩感測器故障</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>色彩感測器未連線</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>系統風扇 (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>鼓風機(17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>色輪</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>螢光輪</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>旋轉錯誤</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>讀取失敗</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>環境檢查失敗</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>溫度感測器</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>進風口溫度感測器</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD 溫度感測器</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>進風口 2 溫度感測器</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>初始化錯誤（或未檢測到）</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>溫度過高</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>低溫</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>聯鎖</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>遮蓋</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>門已開啟</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>過熱斷路</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>溫度狀態 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>溫度狀態 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>溫度狀態 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>溫度狀態 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>已觸發過熱斷路</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>系統 EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>讀/寫失敗</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>校驗和錯誤</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>主 MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>主 MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>連接埠 0 故障</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>連接埠 1 故障</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>連接埠 2 故障</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>連接埠 3 故障</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>縮放器</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>載入 OSD 失敗</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>數位接收器</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC 解碼器</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS 傳送器</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>擴充 GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>變形晶片</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>風扇驅動</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>馬達板</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>系統檢視</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45 板</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>壓力感測器</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>重力感測器</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>雷射模組</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>雷射二極體</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>水泵</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>水泵</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>轉速過低</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>轉速過高</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU（待機 MCU）</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C 故障</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>準備匯出</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步驟：</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>其目前變形未知：不是自訂變形。</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>其目前變形為 %1，不是自訂變形。</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>請設定佈局（佈局 -&gt; 編輯）</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>此功能需要透過 OSD 操作。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>離開前是否將更改儲存到投影機？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>收集校正參數</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>請檢查並修改這些參數</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半徑閾值</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>圓形邊距</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3 檢查：%1：沒有相機影像。</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3 檢查：%1：在 %3 個完整列中找到 %2 個點；應為 3 列 9 個點。</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>驗證檢查：%1：沒有相機影像。</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>驗證檢查：%1：3 x 3 判定沒有得出偵測參數。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>驗證檢查：%1：在驗證圖案中找到 %2 個形狀；應至少 30 個。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>驗證檢查：%1：在驗證圖案中找到 %2 個點；應至少 90 個。</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>驗證檢查：%1：沒有用於排列點的 3 x 3 判定。</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>驗證檢查：%1：找到的 %2 個點無法排列。</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>相機錯誤 - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>請變更閾值和相機參數。</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>收集參數</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>圖案 %1 檢查：%2：沒有相機影像。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>圖案 %1 檢查：%2：沒有用於尋找其點的 3 x 3 判定。</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>篩選點</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>圖案 %1 檢查：%2：找到 %3 個點；應至少 90 個。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>圖案 %1 檢查：%2：黃色判定點不在找到的 %3 個點中。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>圖案 %1 檢查：%2：找到的 %4 個點中有 %3 個符合格線；應至少 150 個。</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - TP%2 映射完成</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>%1 的點圖案不一致：圖案 %2 與其他圖案相距 %3 個相機像素。</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>%1 的點圖案彼此不一致。</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>未向投影機傳送任何內容。請保持相機和螢幕靜止，檢查閾值後再次驗證。</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>合併檢查：%1：合併格線角落儲存格周圍的點缺失。</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>相機錯誤 - 合併點</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>合併檢查：%1：圖案 %2 與其他圖案相距 %3 個相機像素。</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>合併檢查：%1：四個圖案不一致。</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>合併檢查：%1：無法根據找到的點計算映射。</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>合併錯誤</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>映射檢查：%1：%3 個目標節點中有 %2 個位於其偵測到的點上。</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>映射檢查：%1：%3 個目標節點中有 %2 個位於其點上；融合寬度 %4 像素，大於最窄的重疊 %5 像素。</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>映射檢查：%1：其目標區域未被映射。</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>變形表檢查：%1：無法根據其節點計算變形表。</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>變形檔案檢查：%1：無法寫入其變形檔案。</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>無法寫入變形檔案</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>請檢查以下各項。</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>投影機</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>相機位置</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>輸入選擇</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>融合儲存格檢查：%1 不在 %2 x %3 佈局的任何儲存格中。</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>融合儲存格檢查：%2 台投影機中有 %1 台位於 %3 x %4 佈局的儲存格中。</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>拼接檢查：%2 台投影機中有 %1 台有映射；拼接牆需要兩台。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>重疊檢查：%1 與 %2 沒有重疊（0 像素，0 %）；融合需要至少 %3 像素（%4 %）的重疊。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>重疊檢查：%1 與 %2 重疊 %3 像素（%4 %）；融合需要至少 %5 像素（%6 %）。</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>堆疊檢查：%2 台投影機中有 %1 台有映射。</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>堆疊檢查：沒有所有 %1 台投影機都涵蓋的區域。</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>無法到達目標位置</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>無法到達目標位置</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 部分位於相機畫面之外：其畫面超出左邊緣約 %2 個相機像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 部分位於相機畫面之外：其畫面超出上邊緣約 %2 個相機像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 部分位於相機畫面之外：其畫面超出右邊緣約 %2 個相機像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 部分位於相機畫面之外：其畫面超出下邊緣約 %2 個相機像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>相機看不到的部分不會被測量。請轉動相機或移動鏡頭，直到相機能看到整個畫面後重新驗證，或按「下一步」繼續。</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>輸入選擇</translation>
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
        <translation>影像消隱</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>測試圖案</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字網格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直條紋</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平條紋</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩條</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>輸入選擇</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新資訊</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>佈局編輯器</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>儲存並關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>檔案包含無法讀取的資料。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>必須小於或等於</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>儲存失敗
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>將清單中的每台投影機拖曳到版面配置的一個儲存格中。</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>鏡頭鎖定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>鏡頭控制</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>按住 = 自動重複</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>鏡頭置中</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>變焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>鏡頭向上移動</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>鏡頭向下移動</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>鏡頭向左移動</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>鏡頭向右移動</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>對焦拉近</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>對焦拉遠</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>鏡頭向上微調</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>鏡頭向下微調</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>鏡頭向左微調</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>鏡頭向右微調</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>微調放大</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>微調縮小</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>對焦微調拉近</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>對焦微調拉遠</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>停止鏡頭</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>鏡頭鎖定</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>記憶 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>記憶 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>記憶 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>記憶 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>記憶 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>記憶 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>記憶 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>記憶 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>記憶 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>記憶 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>鏡頭記憶</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>鏡頭類型</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>非超短焦</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>執行前請拆下支撐架</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>鏡頭置中</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>確定要執行「鏡頭置中」嗎？</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 拒絕載入鏡頭記憶「%2」。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 沒有回應載入鏡頭記憶「%2」的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 拒絕儲存鏡頭記憶「%2」。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 沒有回應儲存鏡頭記憶「%2」的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 拒絕清除鏡頭記憶「%2」。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>投影機 %1 沒有回應清除鏡頭記憶「%2」的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>投影機 %1 拒絕了鏡頭記憶命令。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>投影機 %1 沒有回應鏡頭記憶命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>請確認投影機已開機且可以連線，然後再試一次。</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>未儲存鏡頭位置的記憶無法載入。</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>請將鏡頭移到所需位置，先按一下「儲存」，或選擇其他記憶。</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>記憶 %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>不是點陣圖</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>檔案頭不完整</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>不支援的資訊頭</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>尺寸無效</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>像素資料超出檔案範圍</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>不支援 %1 位的色深</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>無法讀取像素資料</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>無法讀取圖片</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>圖片過大</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>無法解碼圖片</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>轉換後的 Logo 過大</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>無法複製圖片</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>無法寫入 Logo 檔案</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>載入 bmp 出錯</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何校正</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>色彩匹配</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>重新整理狀態</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>融合</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>變形</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自訂變形</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>線上更新</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>投影機清單</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>投影機清單</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>佈局</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>通用設定</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>主控台</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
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
        <translation>檢視</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>本機 IP 介面</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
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
        <translation>除錯 TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>錯誤代碼</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>開啟設定位置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>型號名稱</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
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
        <translation>濾網使用時間</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>遮罩編輯</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>專案儲存完成。</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>排程已開啟。</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>確定要開啟此投影機嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>確定要關閉此投影機嗎？</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>如果按一下 [確定]，請等待狀態更新。</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>正在開機：</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>正在關機：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>無應答@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>是否要開啟此群組中的所有投影機？</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>是否要關閉此群組中的所有投影機？</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- 群組開機 ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- 群組關機 ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>條指令已執行！</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> 資訊已匯出！</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>記錄檔儲存出錯！</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>不是有效的 Beamdesk 專案檔案。</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>專案已儲存為檔案：</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>重新整理全部狀態</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>歡迎向我們提出意見、建議和回饋，&lt;br&gt;幫助我們為客戶做得更好。</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>正在搜尋目標       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>搜尋已取消。 </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>已找到目標： </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>重新整理全部狀態</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>UDP 無回應！</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- 檢查狀態 ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>無法將專案儲存為檔案：</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>未設定更新伺服器，Beamdesk 無法查詢新版本。</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>未下載或更改任何內容。</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>復原更新</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>復原外掛檔案的上次更新</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- 排程任務 %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>開啟 Beamdesk 專案檔案</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL 連結：%1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>檢查檔案復原</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>沒有可復原的檔案。</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>復原檔案更新</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>確定要刪除已更新的檔案嗎？</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>無法開啟檔案，請檢查檔案權限</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>更新檔案</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>全部更新完成，需要重新啟動本程式。
是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk 無法重新啟動，請手動啟動。</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>請確認已退出 Roruz Uviruv。</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>離開前是否將更改儲存到投影機？</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 未儲存：%2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>解析 JSON 檔案出錯。</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>檢查檔案更新</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>沒有需要更新的檔案</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>檔案有可用更新，是否繼續？</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>正在更新 %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>無法儲存 %1，請檢查檔案權限</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>檢查更新出錯</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 錯誤</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>發生一個或多個 SSL 錯誤：
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>無法載入校正：%1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>無法顯示說明。</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>在命令之前查詢狀態時，以下投影機沒有回應：</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>命令仍已傳送給它們；請檢查它們是否已連接並通電。</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>以下投影機回報錯誤，未切換：</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>無法儲存專案 %1：%2。在您以其他名稱儲存專案（另存新檔）之前，您的變更會被保留。</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>唯讀專案</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>專案檔案
%1
無法寫入：%2。

您所做的變更不會儲存到該檔案中。請以其他名稱儲存專案以保留變更，或以唯讀方式繼續使用該專案。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>以唯讀方式繼續</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>專案 %1 的變更無法儲存到其檔案中（%2）。

要將其另存為其他名稱的專案嗎？</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1（未儲存的變更）</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>取消停駐</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>狀態代碼</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>這些投影機沒有輸入「%1」，未切換：</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>寫入投影機</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>遮罩將寫入投影機 %2 的儲存區 %1。</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>已為投影機 %1 選擇儲存區「關」：不寫入遮罩，其遮罩功能將關閉。</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>無法將投影機 %1 切換到儲存區「關」：%2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>已為 %1 選擇儲存區「關」：不寫入遮罩，其遮罩功能將關閉。</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>傳輸已中止</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>未寫入 %1：%2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>無法將遮罩寫入投影機 %2 的儲存區 %1：
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>未從 %1 讀取：%2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>已為投影機 %1 選擇儲存區「關」：其中沒有遮罩，不讀取任何內容。請先選擇要讀取的儲存區。</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>已從投影機 %2 的儲存區 %1 讀取遮罩。</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>無法從投影機 %2 的儲存區 %1 讀取遮罩：
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>已寫入投影機：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>已從投影機讀取：%1。</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>已為 %1 選擇儲存區「關」：其中沒有遮罩，不從中讀取任何內容。</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>遮罩檢視中未顯示它</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>單檢視</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>寫入投影機</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>復原操作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>重做操作</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>編輯點</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>新增點</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>刪除點</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>設定微調</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>微調所選項目</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>剪下所選點陣圖</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>複製所選點陣圖</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>更換圖片</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>置於頂層</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>置於底層</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>水平對齊所選點</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直對齊</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>垂直對齊所選點</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>複製檢視</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>貼上檢視</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>檢視向右旋轉 90 度</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>檢視向左旋轉 90 度</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>貼上檢視（水平鏡像）</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>貼上檢視（垂直鏡像）</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>旋轉檢視</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>匯入點陣圖檔案</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>點陣圖檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>遮罩編輯</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>此遮罩專案是為其他面板尺寸製作的；投影機的面板為 %1 x %2。</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>遮罩專案引用了不存在的邊緣顏色。</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>遮罩專案中有一條邊的控制點超過 %1 個。</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>遮罩專案中的某個點陣圖大於投影機的面板。</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>無法開啟專案檔案。</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>不是有效的遮罩專案檔案。</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>無法儲存專案檔案 %1：%2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>無法將遮罩影像匯出到 %1：%2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>無法產生遮罩檔案</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>無法載入投影機的檔案</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>投影機拒絕了「%1」（%2）</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>專案中沒有該記憶體的遮罩</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>編輯點</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>新增點</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>刪除點</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>設定微調</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>微調所選項目</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>複製所選項目</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>更換圖片</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>水平對齊所選點</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直對齊</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>垂直對齊所選點</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>復原操作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>重做操作</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>服務 IP 錯誤</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作逾時</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>繫結通訊端失敗</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>可能已被佔用，或需要 root 權限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>使用者中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>指令錯誤</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知指令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 為空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>指令逾時</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>線條遮罩</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>貝茲</translation>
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
        <translation>點陣圖遮罩</translation>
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
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>適應投影機解析度</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>遮罩控制</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>儲存區</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>使用者 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>使用者 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>從投影機刪除遮罩</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>檢視節點</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>遮罩檔案</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>專案另存為</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>匯出為外部點陣圖</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>重設遮罩</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>匯入點陣圖檔案</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>點陣圖檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>該檔案不是可讀取的圖片。</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>專案檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>儲存專案檔案</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>匯出點陣圖檔案</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>輸入的 bmp 檔案應為單色</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>此遮罩是在儲存區為「關」時繪製的：沒有儲存區保存它。
要將其保留為「%1」的遮罩嗎？（否：將捨棄它，「%1」顯示其自身的遮罩。）</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>鎖定遮罩位置</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>解析 JSON 檔案失敗。</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>提供的更新無法使用：%1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>檢查檔案更新</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>軟體有可用更新，是否繼續？</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>下載的 %1 未儲存：%2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>無法解壓縮安裝套件 %1：%2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>更新程式將關閉它以進行安裝。
是否立即繼續？</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>更新檔案</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>檢查更新出錯</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>發生一個或多個 SSL 錯誤：
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 錯誤</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>正在更新 %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>大小：%1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    大小：%2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>無法取得用於下載的本機路徑</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>無法寫入本機位置</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>無法執行安裝套件</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>已刪除下載的檔案。</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>無法刪除下載的檔案 %1：請勿解壓縮該檔案。</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplifi Chinese</source>
        <translation>簡體中文</translation>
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
        <translation>逾時</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常開</translation>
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
        <translation>訊息方塊</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>投影機設定</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>投影方式</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>正投桌面</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>正投吊掛</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>背投桌面</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>背投吊掛</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>自動訊號源</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自動關機</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>自動開機</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>螢幕格式</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>信箱模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>遙控接收器</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>子母畫面</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>子母畫面選項</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>子母畫面輸入</translation>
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
        <translation>分量 BNC</translation>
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
        <translation>新項目</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>子母畫面位置</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D 格式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>左右並排</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>畫面循序</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>左右眼交換</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>暗場時間</translation>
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
        <translation>同步延遲</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>同步參考</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>冷卻狀態</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吊掛</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>自由傾斜</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>高海拔</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>溫度 (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>進風口</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>溫度1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>溫度2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>溫度3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>溫度4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>水泵轉速</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>待機功率</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>網路模式</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更改網路設定可能會中斷連線，請重新搜尋投影機。&lt;/p&gt;&lt;p&gt;某些系統可能需要重新啟動。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>自訂 Logo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>啟動 Logo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>寫入投影機</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>投影機指令控制</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>投影機的所有設定都將恢復為原廠值。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>套用網路設定</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>「%1」不是有效的位址：需要由點分隔的四個 0 到 255 之間的數字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>「%1」不是有效的子網路遮罩：其位元必須是連續的 1，後面只能跟 0。</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>網路設定已更改。</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>按 [確定] 套用更改。</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>按 [取消] 放棄更改。</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在傳輸...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>正在寫入，請稍候。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作逾時</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>繫結通訊端失敗
可能已被佔用，或需要 root 權限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>使用者中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>指令錯誤</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>開始燒錄</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>燒錄完成。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>投影機未提供有效的 Logo 上傳位址（%1）。</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>投影機拒絕了 Logo 傳送模式。</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>投影機拒絕寫入 Logo。</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>不支援 DBF 傳送。（請檢查 CSV）</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>燒錄錯誤。</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>投影機拒絕了 DBF 傳送模式。</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>失敗。不支援該投影機。</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB 連線失敗，請檢查 USB 纜線</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB 通訊失敗，請檢查投影機設定</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>控制器未進入引導載入程式。</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>擦除扇區 %1 失敗。</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>擦除扇區 %1 後控制器一直處於忙碌狀態。</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>正在擦除...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>控制器拒絕了燒錄範圍。</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>燒錄在第 %1 位元組處失敗。</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>正在燒錄</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>正在校驗...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>校驗失敗：控制器的校驗和與 Logo 的不一致。</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>校驗通過！</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>投影機將在 2 分鐘後斷開連線。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>最大檔案大小</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>檔案格式錯誤（應為 BMP 檔案）</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>影像尺寸應為 (%1 x %2)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>影像檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>影像檔案 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>載入 bmp 出錯</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>寫入自訂 Logo</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>確定要將自訂 Logo 寫入投影機嗎？</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>抱歉，不支援此型號。</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>投影機未開啟 USB 模式。</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Logo 檔案缺失或已損壞，請重新開啟 Logo。</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>清除自訂 Logo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>確定要清除投影機的自訂 Logo 嗎？</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到檔案。</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Logo 為 %1 x %2 像素，投影機的原生解析度為 %3 x %4：投影機可能無法全螢幕顯示。</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>無法為投影機準備 Logo %1：%2。</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>請開啟其他圖片，或在 %1 中釋放空間，然後再試一次。</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Logo 檔案 %1 已無法讀取。</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>請重新開啟 Logo，然後將其寫入投影機。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>請確認投影機已開機且可以連線，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>請重新寫入 Logo。如果再次失敗，請關閉並重新開啟投影機，然後再試一次。</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>投影機未回應清除命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>請確認投影機已開機且可以連線，然後重新清除 Logo。</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>檔案錯誤</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>投影機未能及時接收檔案。請檢查與投影機的網路連線，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>請關閉佔用檔案傳輸連接埠的程式，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>無法讀取 Logo 檔案。請重新開啟 Logo，然後將其寫入投影機。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>請檢查與投影機的網路連線，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>投影機拒絕了該檔案。請開啟投影機可接受的 Logo（其原生解析度的點陣圖），然後重新寫入。</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>請重新寫入 Logo；如果再次失敗，請關閉並重新開啟投影機。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>投影機的命令檔中沒有上傳 Logo 所需的「%1」命令。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>請更新命令檔（Config、OTA），或使用投影機製造商的工具寫入 Logo。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>投影機的命令檔中沒有「%1」查詢，因此上傳位址不明。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>請更新命令檔（Config、OTA），然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>向 %1 寫入自訂 Logo 失敗。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影機未回應「%1」命令。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>請檢查投影機的網路設定，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>請等待投影機沒有其他傳輸進行且顯示影像後，再重新寫入 Logo。</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>請開啟投影機可接受的 Logo（其原生解析度的點陣圖），然後重新寫入。</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>請等待投影機的融合檔案傳輸結束，然後重新寫入 Logo。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>已將自訂 Logo 寫入 %1。</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>投影機 %1 沒有結束 USB 模式。</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>請先將投影機關閉再開啟，然後再使用。</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>投影機拒絕開啟 USB 模式。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>已透過 USB 將自訂 Logo 寫入 %1。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>投影機 %1 拒絕清除其自訂 Logo。</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>已清除 %1 的自訂 Logo。</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>檔案 %1 的大小為 %2。</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>此限制適用於為投影機轉換後的影像：</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 像素、每像素 16 位元，共 %3。</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>影像檔案 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>從投影機讀取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>影像模式</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>高亮度</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色溫</translation>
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
        <translation>原生</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽瑪</translation>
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
        <translation>S 曲線</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>雜訊抑制</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>動態黑色</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>寬高比</translation>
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
        <translation>信箱模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>影像消隱</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>平滑畫面</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>光源關閉定時</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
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
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>輸入平衡</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>設定另存為</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>設定檔案儲存出錯！</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>無法開啟專案檔案 %1：%2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>專案檔案 %1 不是有效的 XML（%2）。</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>專案檔案 %1 不是有效的 XML（第 %2 列，第 %3 欄：%4）。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>無法將 %1 的專案資料寫為 XML（%2）；檔案保持不變。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>「%1」不是有效的專案名稱。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>未設定專案資料夾。</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>無法將投影機清單複製到 %1。</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>未設定專案檔案。</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>無法刪除 %1。</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>無法刪除資料夾 %1。</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>無法刪除檔案 %1。</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>類別「%1」中有一項設定沒有名稱，無法儲存。</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>其資料夾 %1 無法建立新檔案（%2）</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>專案名稱</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>建立位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>專案已存在。</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>是資料夾</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>群組名稱不能為空。</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>名稱不能包含逗號或換行字元。</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>「Found」保留給已發現的投影機使用。</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無效的 IP 位址。</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP 已存在。</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>名稱不能包含控制字元。</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影機</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>編輯佈局</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>刪除投影機</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>新增投影機</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>編輯投影機</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>讀取投影機設定</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>讀取群組設定</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>寫入投影機設定</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>寫入群組設定</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>正在搜尋...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>開啟檔案時無法讀取，因此檔案保持不變。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>儲存失敗
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>不會儲存到此群組！</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>群組已存在。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>至少需要一個群組。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>確定要刪除群組「%1」嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>確定要刪除投影機「%1」嗎？</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>所有投影機均離線或處於待機狀態，已跳過該操作</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>投影機離線或處於待機狀態。</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>仍要繼續嗎？</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>將設定寫入投影機</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>下一步：按一下群組中的一台投影機，即可在「調整」頁面上操作。</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>下一步：將投影機從「Found」拖曳到群組中。若要建立群組，請在「Found」上按滑鼠右鍵並選擇「新增群組」。</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>尚未找到投影機：請檢查功能區角落中的網路卡（「本機 IP 介面」）；變更後 Beamdesk 會重新搜尋。</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>投影機清單</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>群組與投影機的新增、編輯和刪除在「管理」頁面進行。</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>檢視變形</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>對齊變形</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>您之前沒有進行過校正</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>網路連線錯誤</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>請檢查以下各項</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>投影機連線。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>網路連線</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>儲存的顯示佈局無效</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>校正錯誤</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>無法傳送變形檔案</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>無法寫入 %1 的結果檔案</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>專案未接受 %1 的結果</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>無法儲存 %1 的融合結果</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>投影機錯誤清單</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>投影機狀態為關閉。</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>您之前沒有進行過校正。</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>按一下切換開/關</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>排程任務</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>頻率/間隔</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日期</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>上次執行</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>編輯/刪除</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>目前狀態</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>刪除排程任務</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>確定要刪除此排程任務嗎？</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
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
        <translation>投影機</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>操作完成</translation>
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
        <translation>此電腦上沒有程式可以顯示 %1。</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>文件 %1 不存在。</translation>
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
        <translation>%1 已在執行中！</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>投影機未接收遮罩</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>記憶體 %1 中的遮罩</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>專案儲存的變形不適合此投影機的面板</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>投影機的命令中沒有網路服務位址</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>投影機拒絕了 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>投影機未提供其檔案服務的位址（&quot;%1&quot;）</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 無回應</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>投影機未接收變形檔案</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>記憶體 %1 中的自訂變形</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>預熱</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>成像</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷卻中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>測試圖案</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新資訊</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字網格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直條紋</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平條紋</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩條</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>無連線</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%2 條指令中有 %1 條無應答</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>無連線</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>失敗：%1/%2</translation>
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
        <translation>某個項目沒有名稱</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>項目「%1」為絕對路徑</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>項目「%1」越出了其資料夾</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>項目「%1」是連結</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>不是可讀取的 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>壓縮檔為空</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>解壓縮後為 %1 位元組，超過 %2 的可用空間</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>無法解壓縮到 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>「%1」落在了 %2 之外</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>伺服器對 %3 的應答為 %1 %2</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>無狀態</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 不是 https 位址</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>清單中的大小不是位元組數</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>清單中的 SHA-256 不是 64 位十六進位數</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>下載被中斷（%2 位元組中的 %1 位元組）</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>其大小為 %1 位元組，清單為 %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>其 SHA-256 與清單不符</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>伺服器未提供可用於核對的長度</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>「%1」不是普通的檔名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>「%1」不是 https 位址</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>檢視變形</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>對齊變形</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1：專案中未儲存其自訂變形儲存區，未讀取任何內容。</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1：專案中未儲存其自訂變形儲存區，未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1：投影機未使用自訂變形儲存區，未讀取任何內容。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1：未讀取自訂變形。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1：未寫入自訂變形。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>已停止：1 台投影機的自訂變形未讀取。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>已停止：1 台投影機的自訂變形未寫入。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>已停止：%1 台投影機的自訂變形未讀取。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>已停止：%1 台投影機的自訂變形未寫入。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1：投影機沒有自訂變形儲存區，未讀取任何內容。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1：投影機沒有自訂變形儲存區，未寫入任何內容。</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>投影機沒有位址。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>投影機的命令檔中沒有「%1」命令。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>投影機無法辨識「%1」命令。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>投影機拒絕了「%1」命令。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>請等到投影機顯示畫面且沒有其他傳輸正在進行，然後再試一次。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影機未回應「%1」命令。</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>其編輯器已在此期間關閉。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>請確認投影機已開機且可以連線，然後再試一次。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>投影機未提供有效的傳輸位址（%1）。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>請檢查投影機的網路設定，然後再試一次。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>專案中未為其選擇自訂變形記憶體。</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>投影機未使用任何自訂變形記憶體。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>未為其選擇自訂變形記憶體。</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>投影機未及時完成傳輸。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>投影機未及時回應「%1」命令。</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>投影機沒有自訂變形記憶體。</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>無法恢復其網路模式，它可能仍處於服務模式：%1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>檢視中未顯示它，因此無法寫入其變形。</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>不是有效的自訂變形檔案。</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>自訂變形快捷鍵：</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>節點或線移動 %1 像素。</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>節點或線移動 %2 像素。</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>節點或線移動 %3 像素。</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>選擇節點或線。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>選擇投影機。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>選擇所有節點。</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>請用滑鼠按一下選擇感興趣區域：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>新增相機</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>行動 IP 位址  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>電腦 IP 位址</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP 名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>快速計算</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>新增投影機</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>無效的 IP 位址。</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>是否要自動設定
拼接？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>
