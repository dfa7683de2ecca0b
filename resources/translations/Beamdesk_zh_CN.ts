<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>警告：本计算机程序受版权法和国际条约保护。未经授权复制或分发本程序或其任何部分，可能导致严重的民事和刑事处罚，并将在法律允许的最大范围内受到起诉。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>支持的型号</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. 保留所有权利。</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>无法显示发行说明。</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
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
        <translation>旋转</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>四角调整</translation>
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
        <translation>线性度</translation>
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
        <translation>镜头投射比</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>墙角</translation>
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
        <translation>消隐</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 为空</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>此投影机不支持下载 DBF 文件</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>此投影机不支持下载 DBD_BIAS 文件</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 文件已损坏（%1）。</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>此投影机不支持上传 DBF 文件</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>此投影机不支持上传 DBD_BIAS 文件</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>此投影机无法删除 DBF (Gain) 文件。</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>此投影机无法删除 DBF (Bias) 文件。</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>用户中止</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>投影机拒绝了 DBF (Gain) 文件。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>投影机未删除 DBF (Gain) 文件。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>融合偏置文件为空。
是否要清除电脑中的融合偏置数据？</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>投影机拒绝了 DBF (Bias) 文件。</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>投影机未接收 DBF (Bias) 文件。</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>投影机未删除 DBF (Bias) 文件。</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>融合增益内容为空。
是否要清除电脑中的融合增益数据？</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>从投影机接收的 DBF 文件已损坏（%1）。</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>融合偏置文件为空。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp 错误： </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>命令超时</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>投影机无应答（%1）。</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>正在写入，请稍候。</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>读取完成。</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>编程错误。</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>写入完成。</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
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
        <translation>确定</translation>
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
        <translation>恢复</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 不是投影机地址</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 没有文件服务地址（其最后一段为 255）</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>%1 的文件服务地址将是广播地址 %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>未选择文件名</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>无法读取校准结果 %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 未关闭快门：命令被拒绝或没有应答。</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 未打开快门：命令被拒绝或没有应答。</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>未用它拍摄到任何内容。请检查投影机及其网络连接，然后重做此步骤。</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>投影机错误</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>%2 的融合宽度“%1”不是数字</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 将“%2”从 %3 设为 %4，而不是 %5（融合宽度 %6）</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>边缘融合错误</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>未向投影机发送任何内容。请选择更小的融合宽度。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>请使用同一型号的投影机</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>布局错误</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>请填满布局</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>至少需要两台投影机</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>方法错误</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>请选择一种方法</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>投影机不支持此功能</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>请先重置拼接并刷新 HDMI 输出</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>投影机的分辨率不同</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>投影机电源已关闭</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>不支持自定义变形</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>相机辅助</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>传输错误</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>命令错误</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 为空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>命令超时</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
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
        <translation>请选择功能</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>屏幕对齐</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>图像匹配</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>堆叠</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>变形 + 融合区域</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>变形</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>融合区域</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>应用校准结果</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>自动调整几何设置，使多投影画面与目标区域匹配。</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>借助相机辅助调整色彩 HSG 和亮度，使多台投影机的色彩保持一致。</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>多投影堆叠时，在固定区域内自动校正几何设置。</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>相机  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>投影机组  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>显示输出  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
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
        <translation>宽度</translation>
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
        <translation>感兴趣区域</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>按住 = 自动重复</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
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
        <translation>阈值 </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>图像阈值</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半径阈值</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>圆形边距</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>开始采集信息</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   取消   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>调整模式</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>节点选择</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>融合区域设置</translation>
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
        <translation>测试图案</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>几何图案</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>纯色图案</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>测试图案 </translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>红色增益</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>光源功率 </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>绿色增益</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>色温</translation>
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
        <translation>蓝色增益</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       初始       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>投影机镜头控制  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        相机滤波    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   微调    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>网络连接错误</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>请检查以下各项</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>投影机连接。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>网络连接</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>请更换相机</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>相机错误 - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>请设置可用的相机</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>相机错误 - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>请设置可用的相机</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>相机错误</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>请检查连接</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>布局错误</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>投影机错误</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>饱和度</translation>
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
        <translation>保存网格文件</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>未导出 %1 的网格</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>文件夹错误</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>无法创建校准文件夹</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>请在布局的所有位置放置投影机</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>显示错误</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>请正确选择显示设备</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>功能错误</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>请选择要执行的功能</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>请选择可用的相机</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>请在布局中设置一台以上的投影机</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自动校准</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>确定要进行校准吗？</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>所有设置都将被重置。</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>投影机不支持此功能。</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>拼接错误</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>请重置拼接，可按功能下拉框旁的默认按钮</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>请确认设置适合校准</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>多于 1 个输出</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>显示输出不同</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>投影机 %1 / %2：%3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>正在验证，请稍候。</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>自动 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>吊装</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>吊装正投</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>吊装背投</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>影院</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>彩条</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>恒定</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>正在冷却</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>四角调整</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM 模拟</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>细节</translation>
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
        <translation>节能</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>胶片</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>帧封装</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>帧序列</translation>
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
        <translation>全屏</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>全范围 (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>增益与提升</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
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
        <translation>梯形校正</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>灯泡</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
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
        <translation>长焦</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>手动色彩匹配</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>记忆 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>记忆 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>记忆 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>已打开</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>其他，见型号</translation>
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
        <translation>画中画</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>枕形</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>演示</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>短焦</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>左右并排</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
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
        <translation>UST 镜头</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>用户 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>用户 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>用户映射</translation>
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
        <translation>视频</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>墙角</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>正在预热</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>白色“全”</translation>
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
        <translation>服务</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:类别</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>功能名称</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP 命令</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>重置当前图像模式的设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>重置色彩设置</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>色调、饱和度和增益在颜色模式“%1”中设置：请在“%2”中选择该模式。</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI 范围</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>自动测试图案</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温</translation>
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
        <translation>图像消隐</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>当前图像模式的所有设置都将被重置，确定要继续吗？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>投影机 %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>白色的红色增益</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>白色的绿色增益</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>白色的蓝色增益</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>某个白色增益</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>红色增益</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>绿色增益</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>蓝色增益</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>青色增益</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>品红增益</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>黄色增益</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>该颜色的增益</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>没有更接近：已恢复之前的值</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>校正没有稳定下来</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>投影机之间的差异（相机，调整前后）：</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>投影机之间的白色差异超出了白色增益匹配范围所能弥补的程度：在此页面调整较亮投影机的光源功率可缩小差异。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>已测量并去除相机向图像边缘的亮度衰减（在测量区域中最多 %1 %）。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>已测量相机向图像边缘的亮度衰减：在测量区域中低于 0.5 %。</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>无法测量相机向图像边缘的亮度衰减：部分差异可能来自相机。</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>匹配范围无法消除剩余差异</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 无法在其匹配范围 %2..%3 内消除剩余差异（%4：%5，%6：%7）</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 无法在其匹配范围内消除剩余差异（%2：%3，范围 %4..%5；%6：%7，范围 %8..%9）</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>正在检查色彩</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>相机的测量值与请求不符（电平超过 255 或点数不同）。
请检查相机，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>相机没有应答：%1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>相机没有应答其测量。
请检查相机及其地址，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>在相机中，%1 的白色光很弱。
请确认其快门已打开并正在显示其显示输出，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>在相机中，%1 的白色几乎不比黑色亮。
请调暗房间或提高相机曝光，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>相机始终没有看到 %1 显示所要求的颜色。
请确认每个显示输出都连接到对应的投影机，然后重新开始。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 未接受恢复的某项色彩设置。</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 未接受某项色彩设置（被拒绝或没有应答）。
请检查投影机，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>相机曾在 255 处饱和：其光量已降至 %1 Hz、ISO %2。</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>即使光量最低，相机仍在 255 处饱和。
请调暗投影机或将相机移远，然后重新开始。</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>在投影机区域中，相机图像在 255 处饱和。
请降低相机曝光，然后重新开始。</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>色彩匹配已取消：色彩设置已恢复。</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>色彩设置已恢复原状。</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>色彩匹配</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG 白色校准</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG 红色校准</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG 绿色校准</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG 蓝色校准</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG 青色校准</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG 品红校准</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG 黄色校准</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>没有收到相机的图像。
请确认相机已开启并正在发送图像，然后重新开始。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>相机仍能看到上一台投影机的区域。</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>噪声错误</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>请调整阈值以降低环境光噪声，或关闭灯光</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>无法写入 %1 的色彩结果</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>色彩步骤</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>没有应答</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>网络连接错误</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>这些投影机未接受全部色彩设置</translation>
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
        <translation>输入</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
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
        <translation>安装</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何校正</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>自定义 Logo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>输入选择</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>图像消隐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字网格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直条纹</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平条纹</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩条</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>日志文件另存为</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>日志文件保存出错！</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>自定义 Logo</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>原生分辨率</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>命令错误</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 为空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>命令超时</translation>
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
        <translation>保存变形文件</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>变形文件 (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>查看变形文件</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>无法打开自定义变形文件。</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>打开校正文件</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT 网格点为空。</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>打开文件以写入失败。</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>不是有效的自定义变形项目文件。</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>网格文件 (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>打开网格文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>无法将变形项目保存为文件：</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>变形项目已保存为文件：</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>保存网格文件</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>网格文件 (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>网格已保存为文件：</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>无法写入变形文件：%1（%2）</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>无法计算变形：网格的行或列相交或接触。请移动位于 %1（从左上角起算）的控制点，使其不再相交或接触；变形未写入。</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>无法写入变形：变形到达 (%1, %2)，超出投影机可处理的范围。请将位于 %3（从左上角起算）的控制点移回面板方向；变形未写入。</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>网格文件 %1 将变形移至 (%2, %3)，超出投影机可处理的范围；未打开该文件。</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>%1 的编辑器没有显示变形：未生成变形，也未向投影机发送任何内容。请先打开或重置变形。</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>对齐所选网格</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>重置所选网格</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>行网格对称</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>列网格对称</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>行网格均分</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>列网格均分</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>添加垂直线</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>添加水平线</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>删除垂直线</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>删除水平线</translation>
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
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>命令错误</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>不是有效的自定义变形文件。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>绑定套接字失败
可能已被占用，或需要 root 权限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>用户中止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>投影机的命令文件中没有“%1”命令。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影机未响应“%1”命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>请确认投影机已开机且可以连接，然后重试。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>投影机无法识别“%1”命令。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>无法发送“%1”命令：投影机没有地址。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>投影机拒绝了“%1”命令。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>请等到投影机显示画面且没有其他传输正在进行，然后重试。</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>无法生成变形文件，未发送任何内容。</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>没有与投影机的平滑画面设置相符的接收命令。</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>传输已停止。</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>投影机发送了无效的文件（%1）。</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>请先将变形写入投影机的存储器，然后重新读取。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>请检查与投影机的网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>从投影机读取文件 %1 失败（%2）。</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>向投影机发送文件 %1 失败（%2）。</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>已将自定义变形写入投影机。</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>写入自定义变形失败。</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>已在投影机上显示自定义变形。</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>显示自定义变形失败。</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>已从投影机读取自定义变形。</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>读取自定义变形失败。</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>自定义变形存储区已清除。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>清除自定义变形存储区失败。</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>已在投影机上显示抓取点。</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>显示抓取点失败。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>向 %1 写入自定义变形失败。</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>从 %1 读取自定义变形失败。</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>未向 %1 写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>未从 %1 读取任何内容。</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>未写入 %1：%2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>未从 %1 读取：%2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>因传输已停止而未写入：%1。</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>因传输已停止而未读取：%1。</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>已写入投影机：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>已从投影机读取：%1。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>视图中没有投影机：未写入任何内容。</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>视图中没有投影机：未读取任何内容。</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>在 %1 上显示自定义变形失败。</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>清除 %1 的自定义变形内存失败。</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>在 %1 上显示抓取点失败。</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>自定义变形控制</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>存储区</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>写入投影机</translation>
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
        <translation>网格</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>对称</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>吸附模式</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>分布模式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>重置网格</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>更改平滑画面后刷新变形</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>节点颜色</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>节点边框颜色</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>节点边框</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>选中节点颜色</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>选中节点</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>选中节点边框颜色</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>选中边框</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG 白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>变形文件</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>打开网格文件</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>网格另存为</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>键盘移动距离</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>像素</translation>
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
        <translation>无</translation>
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
        <translation>此分辨率可能导致现有变形被修改。</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>是否要更改？</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>网格文件 (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>用户存储区 %1 为空。</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新信息</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>投影机返回了不存在的存储区 %1。</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>用户 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>用户 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>选择节点或线。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>选择投影机。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>选择所有节点。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何校正</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>未读取</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>比文件头还短</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>无法读取尺寸字段</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>%2 x %3 的类别 %1 不是面板几何</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>文件头校验和</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>正文校验和</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>比任何融合文件都大</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>新建项目失败</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>项目已存在。</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>添加投影机</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>请先添加一个组。</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>新建计划任务</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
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
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>编辑计划任务</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>请选择一天。</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>此处不存在 %1 %2：当晚时钟会拨快跳过这一时间。请选择其他时间或其他开始日期。</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影机</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 备份设置 ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>此投影机没有已知设置，未写入文件</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>未写入文件</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>文件名 %1 不可用</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>部分投影机未备份：</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>本地 IP 接口</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>使用此 IP 连接目标</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>最大搜索目标数</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>最大搜索目标数</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP 接收端口</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP 发送端口</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存并关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>请输入 1 到 65535 之间的端口</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>未找到接口</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>确定要删除此项目吗？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>无法删除项目。</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>读取投影机设置</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 备份设置 ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>此投影机没有已知的可读取设置</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>未保存到项目中（%1）</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>部分设置无法读入项目：</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>组已存在。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重命名失败</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>编辑投影机</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>投影机名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>编辑失败</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 恢复设置 ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>无地址</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>以下备份文件是为其他投影机制作的：</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>仍要恢复吗？</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>未选择备份文件</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 不是备份文件</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>包含控制字符的值被拒绝：%1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>部分投影机未完全恢复：</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1：%2（适用于 %3）</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>项目已存在。</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>是否要覆盖？</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>无法覆盖项目。</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP 地址范围</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>无效的 IP 地址。</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>无效的 IP 范围：第二个 IP 应大于或等于第一个 IP。</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>用户配置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>状态轮询间隔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>命令文件</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>日志位置</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>保留日志</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存并关闭</translation>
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
        <translation>将设置写入投影机</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 恢复设置 ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>无法读取项目（%1）</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>包含控制字符的值被拒绝：%1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>部分设置无法写入投影机：</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 未写入</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 未写入（%2）</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>已写入：</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>设置（%1）</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF 传输中</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>未投影</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>边缘融合关闭</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 文件已损坏（%1）。</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF 文件与当前投影机的分辨率不匹配。</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>请先下载 DBF，再另存为 DBF 文件。</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>请先下载 DBF Bias，再另存为 DBF Bias 文件。</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>%1 的融合文件无法发送到 %2：请先选择该投影机。</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>操作前请先打开 DBF Blend 文件。</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>操作前请先打开 DBF Bias 文件。</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>组读取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>对齐图案</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>投影机位置</translation>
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
        <translation>居中</translation>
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
        <translation>融合宽度</translation>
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
        <translation>重置</translation>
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
        <translation>黑电平提升</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>黑电平提升区域</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>均匀性</translation>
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
        <translation>红色增益</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>绿色增益</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>蓝色增益</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>用户映射</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>传输文件</translation>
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
        <translation>上传 DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>下载 DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;删除 DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>打开 DBF (Gain) 文件</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>DBF (Gain) 另存为</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>上提升</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>上传 DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>下载 DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;删除 DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>打开 DBF (Bias) 文件</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>DBF (Bias) 另存为</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 曲线</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温</translation>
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
        <translation>节能</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF 文件 (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias 文件 (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>写入 DBF (Gain) 文件</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>确定要将 DBF (Gain) 文件上传到投影机吗？</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>写入 DBF (Bias) 文件</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>确定要将 DBF (Bias) 文件上传到投影机吗？</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>删除 DBF (Gain) 文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>确定要删除投影机中的 DBF (Gain) 文件吗？</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>删除 DBF (Bias) 文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>确定要删除投影机中的 DBF (Bias) 文件吗？</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>保存 DBF 文件</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>保存 DBF (Bias) 文件</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单个</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1：%2 秒内无应答</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1：未连接</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>“%1”（命令 %2/%3）</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1：%2 得到应答前连接已关闭</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1：%2 无应答</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>组读取：未读取 %1</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>以下投影机未读取：</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>风扇锁死（转动错误）</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>风扇转速错误（过高或过低）</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>通信失败</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>无错误</translation>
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
        <translation>时序失败</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>超过寿命</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>点亮失败</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>电压 (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>色彩传感器故障</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>色彩传感器未连接</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>系统风扇 (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>鼓风机(17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>色轮</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>荧光轮</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>旋转错误</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>环境检查失败</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>温度传感器</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>进风口温度传感器</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD 温度传感器</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>进风口 2 温度传感器</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>初始化错误（或未检测到）</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>温度过高</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>低温</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>遮盖</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>门已打开</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>过热断路</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>温度状态 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>温度状态 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>温度状态 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>温度状态 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>已触发过热断路</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>系统 EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>读/写失败</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>校验和错误</translation>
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
        <translation>端口 0 故障</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>端口 1 故障</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>端口 2 故障</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>端口 3 故障</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>缩放器</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>加载 OSD 失败</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>数字接收器</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC 解码器</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS 发送器</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>扩展 GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>变形芯片</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>风扇驱动</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>电机板</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>系统视图</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45 板</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>压力传感器</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>重力传感器</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>激光模组</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>激光二极管</translation>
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
        <translation>转速过低</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>转速过高</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU（待机 MCU）</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>准备导出</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步骤：</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>其当前变形未知：不是自定义变形。</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>其当前变形为 %1，不是自定义变形。</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>请设置布局（布局 -&gt; 编辑）</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>此功能需要通过 OSD 操作。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>离开前是否将更改保存到投影机？</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>收集校准参数</translation>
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
        <translation>对焦</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>请检查并修改这些参数</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>半径阈值</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>圆形边距</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3 检查：%1：没有相机图像。</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3 检查：%1：在 %3 个完整行中找到 %2 个点；应为 3 行 9 个点。</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>验证检查：%1：没有相机图像。</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>验证检查：%1：3 x 3 判定没有得出检测参数。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>验证检查：%1：在验证图案中找到 %2 个形状；应至少 30 个。</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>验证检查：%1：在验证图案中找到 %2 个点；应至少 90 个。</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>验证检查：%1：没有用于排列点的 3 x 3 判定。</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>验证检查：%1：找到的 %2 个点无法排列。</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>相机错误 - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>请更改阈值和相机参数。</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>收集参数</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>图案 %1 检查：%2：没有相机图像。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>图案 %1 检查：%2：没有用于查找其点的 3 x 3 判定。</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>筛选点</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>图案 %1 检查：%2：找到 %3 个点；应至少 90 个。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>图案 %1 检查：%2：黄色判定点不在找到的 %3 个点中。</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>图案 %1 检查：%2：找到的 %4 个点中有 %3 个符合网格；应至少 150 个。</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - TP%2 映射完成</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>%1 的点图案不一致：图案 %2 与其他图案相距 %3 个相机像素。</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>%1 的点图案彼此不一致。</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>未向投影机发送任何内容。请保持相机和屏幕静止，检查阈值后再次验证。</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>合并检查：%1：合并网格角单元周围的点缺失。</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>相机错误 - 合并点</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>合并检查：%1：图案 %2 与其他图案相距 %3 个相机像素。</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>合并检查：%1：四个图案不一致。</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>合并检查：%1：无法根据找到的点计算映射。</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>合并错误</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>映射检查：%1：%3 个目标节点中有 %2 个位于其检测到的点上。</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>映射检查：%1：%3 个目标节点中有 %2 个位于其点上；融合宽度 %4 像素，大于最窄的重叠 %5 像素。</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>映射检查：%1：其目标区域未被映射。</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>变形表检查：%1：无法根据其节点计算变形表。</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>变形文件检查：%1：无法写入其变形文件。</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>无法写入变形文件</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>请检查以下项目。</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>投影机</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>相机位置</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>输入选择</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>融合单元检查：%1 不在 %2 x %3 布局的任何单元中。</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>融合单元检查：%2 台投影机中有 %1 台位于 %3 x %4 布局的单元中。</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>拼接检查：%2 台投影机中有 %1 台有映射；拼接墙需要两台。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>重叠检查：%1 与 %2 没有重叠（0 像素，0 %）；融合需要至少 %3 像素（%4 %）的重叠。</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>重叠检查：%1 与 %2 重叠 %3 像素（%4 %）；融合需要至少 %5 像素（%6 %）。</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>堆叠检查：%2 台投影机中有 %1 台有映射。</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>堆叠检查：没有所有 %1 台投影机都覆盖的区域。</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>无法到达目标位置</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>无法到达目标位置</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 部分位于相机画面之外：其画面超出左边缘约 %2 个相机像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 部分位于相机画面之外：其画面超出上边缘约 %2 个相机像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 部分位于相机画面之外：其画面超出右边缘约 %2 个相机像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 部分位于相机画面之外：其画面超出下边缘约 %2 个相机像素（有 %3 % 看不到）。</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>相机看不到的部分不会被测量。请转动相机或移动镜头，直到相机能看到整个画面后重新验证，或点击“下一步”继续。</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>输入选择</translation>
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
        <translation>图像消隐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字网格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直条纹</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平条纹</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩条</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>输入选择</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新信息</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>布局编辑器</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存并关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>文件包含无法读取的数据。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>必须小于或等于</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>保存失败
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>将列表中的每台投影机拖到布局的一个单元格中。</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>镜头锁定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>镜头控制</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>按住 = 自动重复</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>镜头居中</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>镜头向上移动</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>镜头向下移动</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>镜头向左移动</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>镜头向右移动</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>对焦拉近</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>对焦拉远</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>镜头向上微调</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>镜头向下微调</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>镜头向左微调</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>镜头向右微调</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>微调放大</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>微调缩小</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>对焦微调拉近</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>对焦微调拉远</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>停止镜头</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>镜头锁定</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>记忆 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>记忆 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>记忆 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>记忆 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>记忆 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>记忆 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>记忆 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>记忆 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>记忆 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>记忆 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>镜头记忆</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>镜头类型</translation>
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
        <translation>执行前请拆下支撑架</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>镜头居中</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>确定要执行“镜头居中”吗？</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 拒绝载入镜头记忆“%2”。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 没有应答载入镜头记忆“%2”的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 拒绝保存镜头记忆“%2”。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 没有应答保存镜头记忆“%2”的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 拒绝清除镜头记忆“%2”。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>投影机 %1 没有应答清除镜头记忆“%2”的命令。</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>投影机 %1 拒绝了镜头记忆命令。</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>投影机 %1 没有应答镜头记忆命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>请确认投影机已开机且可以连接，然后重试。</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>未保存镜头位置的记忆无法载入。</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>请将镜头移到所需位置，先单击“保存”，或选择其他记忆。</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>记忆 %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>不是位图</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>文件头不完整</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>不支持的信息头</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>尺寸无效</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>像素数据超出文件范围</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>不支持 %1 位的色深</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>无法读取像素数据</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>无法读取图片</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>无法解码图片</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>转换后的 Logo 过大</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>无法复制图片</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>无法写入 Logo 文件</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>加载 bmp 出错</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何校正</translation>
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
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>刷新状态</translation>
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
        <translation>变形</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>自定义变形</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>投影机列表</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>投影机列表</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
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
        <translation>调整</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>本地 IP 接口</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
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
        <translation>调试 TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>打开配置位置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>型号名称</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>光源时间 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>光源时间 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>滤网使用时间</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>遮罩编辑</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>项目保存完成。</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>计划任务已开启。</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>确定要开启此投影机吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>确定要关闭此投影机吗？</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>如果单击 [确定]，请等待状态更新。</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>正在开机：</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>正在关机：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>无应答@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>是否要开启此组中的所有投影机？</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>是否要关闭此组中的所有投影机？</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- 组开机 ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- 组关机 ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>条命令已执行！</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> 信息已导出！</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>日志文件保存出错！</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>不是有效的 Beamdesk 项目文件。</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>项目已保存为文件：</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>刷新全部状态</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>欢迎向我们提出意见、建议和反馈，&lt;br&gt;帮助我们为客户做得更好。</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>正在搜索目标       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>搜索已取消。 </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>已找到目标： </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>刷新全部状态</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>UDP 无响应！</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- 检查状态 ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>无法将项目保存为文件：</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>未配置更新服务器，Beamdesk 无法查找新版本。</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>未下载或更改任何内容。</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>撤销更新</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>撤销插件文件的上次更新</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- 计划任务 %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>打开 Beamdesk 项目文件</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL 链接：%1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>检查文件撤销</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>没有可撤销的文件。</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>撤销文件更新</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>确定要删除已更新的文件吗？</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>无法打开文件，请检查文件权限</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>更新文件</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>全部更新完成，需要重新启动本程序。
是否立即重新启动？</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk 无法重新启动，请手动启动。</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>请确认已退出 Roruz Uviruv。</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>离开前是否将更改保存到投影机？</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 未存储：%2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>解析 JSON 文件出错。</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>检查文件更新</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>没有需要更新的文件</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>文件有可用更新，是否继续？</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>正在更新 %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>无法保存 %1，请检查文件权限</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>检查更新出错</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 错误</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>发生一个或多个 SSL 错误：
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>无法加载校准：%1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>无法显示帮助。</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>在命令之前查询状态时，以下投影机没有应答：</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>命令仍已发送给它们；请检查它们是否已连接并通电。</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>以下投影机报告错误，未切换：</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>无法保存项目 %1：%2。在您以其他名称保存项目（另存为）之前，您的更改会被保留。</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>只读项目</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>项目文件
%1
无法写入：%2。

您所做的更改不会保存到该文件中。请以其他名称保存项目以保留更改，或以只读方式继续使用该项目。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>以只读方式继续</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>项目 %1 的更改无法保存到其文件中（%2）。

要将其另存为其他名称的项目吗？</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1（未保存的更改）</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>取消停靠</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>状态代码</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>这些投影机没有输入“%1”，未切换：</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>写入投影机</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>遮罩将写入投影机 %2 的存储区 %1。</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>已为投影机 %1 选择存储区“关”：不写入遮罩，其遮罩功能将关闭。</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>无法将投影机 %1 切换到存储区“关”：%2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>已为 %1 选择存储区“关”：不写入遮罩，其遮罩功能将关闭。</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>传输已中止</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>未写入 %1：%2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>无法将遮罩写入投影机 %2 的存储区 %1：
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>未从 %1 读取：%2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>已为投影机 %1 选择存储区“关”：其中没有遮罩，不读取任何内容。请先选择要读取的存储区。</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>已从投影机 %2 的存储区 %1 读取遮罩。</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>无法从投影机 %2 的存储区 %1 读取遮罩：
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>已写入投影机：%1。</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>已从投影机读取：%1。</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>已为 %1 选择存储区“关”：其中没有遮罩，不从中读取任何内容。</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>遮罩视图中未显示它</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>单视图</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>写入投影机</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>撤销操作</translation>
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
        <translation>编辑点</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>添加点</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>删除点</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>设置微调</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>微调所选项</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>剪切所选位图</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>复制所选位图</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>更换图片</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>水平对齐所选点</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直对齐</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>垂直对齐所选点</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>复制视图</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>粘贴视图</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>视图向右旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>视图向左旋转 90 度</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>粘贴视图（水平镜像）</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>粘贴视图（垂直镜像）</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>旋转视图</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>导入位图文件</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>位图文件 (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>遮罩编辑</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>此遮罩项目是为其他面板尺寸制作的；投影机的面板为 %1 x %2。</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>遮罩项目引用了不存在的边缘颜色。</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>遮罩项目中有一条边的控制点超过 %1 个。</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>遮罩项目中的某个位图大于投影机的面板。</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>无法打开项目文件。</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>不是有效的遮罩项目文件。</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>无法保存项目文件 %1：%2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>无法将遮罩图像导出到 %1：%2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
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
        <translation>无法生成遮罩文件</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>无法载入投影机的文件</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>投影机拒绝了“%1”（%2）</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>项目中没有该内存的遮罩</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>编辑点</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>添加点</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>删除点</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>设置微调</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>微调所选项</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>复制所选项</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>更换图片</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>水平对齐所选点</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>垂直对齐</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>垂直对齐所选点</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>撤销操作</translation>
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
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>服务 IP 错误</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>绑定套接字失败</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>可能已被占用，或需要 root 权限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>用户中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>命令错误</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP 为空</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>命令超时</translation>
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
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>线条遮罩</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>边缘</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>贝塞尔</translation>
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
        <translation>坐标</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>位图遮罩</translation>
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
        <translation>适应投影机分辨率</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>遮罩控制</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>存储区</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>用户 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>用户 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>从投影机删除遮罩</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>查看节点</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>遮罩文件</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>导出为外部位图</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>重置遮罩</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>导入位图文件</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>位图文件 (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>该文件不是可读取的图片。</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>项目文件 (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>导出位图文件</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>输入的 bmp 文件应为单色</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>该遮罩是在存储区为“关”时绘制的：没有存储区保存它。
将其保留为“%1”的遮罩吗？（否：将丢弃它，“%1”显示其自身的遮罩。）</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>锁定遮罩位置</translation>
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
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>解析 JSON 文件失败。</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>提供的更新无法使用：%1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>检查文件更新</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>软件有可用更新，是否继续？</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>下载的 %1 未存储：%2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>无法解压安装包 %1：%2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>更新程序将关闭它以进行安装。
是否立即继续？</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>更新文件</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>检查更新出错</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>发生一个或多个 SSL 错误：
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 错误</translation>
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
        <translation>无法获取用于下载的本地路径</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>无法写入本地位置</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>无法运行安装包</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>已删除下载的文件。</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>无法删除下载的文件 %1：请勿解压该文件。</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <translation>超时</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常开</translation>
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
        <translation>消息框</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>投影机设置</translation>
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
        <translation>正投吊装</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>背投桌面</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>背投吊装</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>自动信号源</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>自动开机</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>屏幕格式</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>信箱模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>遥控接收器</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>画中画选项</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>画中画输入</translation>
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
        <translation>新建项</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>画中画位置</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>左右并排</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>帧序列</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>左右眼交换</translation>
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
        <translation>暗场时间</translation>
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
        <translation>同步延迟</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>同步参考</translation>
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
        <translation>服务</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>冷却状态</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吊装</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>自由倾斜</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>高海拔</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>进风口</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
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
        <translation>水泵转速</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>待机功率</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>网络模式</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更改网络配置可能会中断连接，请重新搜索投影机。&lt;/p&gt;&lt;p&gt;某些系统可能需要重新启动。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>自定义 Logo</translation>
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
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>启动 Logo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>写入投影机</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>投影机命令控制</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>投影机的所有设置都将恢复为出厂值。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>应用网络设置</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>“%1”不是有效的地址：需要由点分隔的四个 0 到 255 之间的数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>“%1”不是有效的子网掩码：其二进制位必须是连续的 1，后面只能跟 0。</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>网络配置已更改。</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>按 [确定] 应用更改。</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>按 [取消] 放弃更改。</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>正在传输...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>正在写入，请稍候。</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>绑定套接字失败
可能已被占用，或需要 root 权限</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>用户中止</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>命令错误</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>开始编程</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>编程完成。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>投影机未提供有效的 Logo 上传地址（%1）。</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>投影机拒绝了 Logo 发送模式。</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>投影机拒绝写入 Logo。</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>不支持 DBF 发送。（请检查 CSV）</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>编程错误。</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>投影机拒绝了 DBF 发送模式。</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>失败。不支持该投影机。</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB 连接失败，请检查 USB 线缆</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB 通信失败，请检查投影机设置</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>控制器未进入引导加载程序。</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>擦除扇区 %1 失败。</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>擦除扇区 %1 后控制器一直处于忙碌状态。</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>正在擦除...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>控制器拒绝了编程范围。</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>编程在第 %1 字节处失败。</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>正在编程</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>正在校验...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>校验失败：控制器的校验和与 Logo 的不一致。</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>校验通过！</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>投影机将在 2 分钟后断开连接。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>最大文件大小</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>文件格式错误（应为 BMP 文件）</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>图像尺寸应为 (%1 x %2)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>图像文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>图像文件 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>加载 bmp 出错</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>写入自定义 Logo</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>确定要将自定义 Logo 写入投影机吗？</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>抱歉，不支持此型号。</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>投影机未开启 USB 模式。</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Logo 文件缺失或已损坏，请重新打开 Logo。</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>清除自定义 Logo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>确定要清除投影机的自定义 Logo 吗？</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Logo 为 %1 x %2 像素，投影机的原生分辨率为 %3 x %4：投影机可能无法全屏显示它。</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>无法为投影机准备 Logo %1：%2。</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>请打开其他图片，或在 %1 中释放空间，然后重试。</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Logo 文件 %1 已无法读取。</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>请重新打开 Logo，然后将其写入投影机。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>请确认投影机已开机且可以连接，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>请重新写入 Logo。如果再次失败，请关闭并重新打开投影机，然后再试一次。</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>投影机未响应清除命令。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>请确认投影机已开机且可以连接，然后重新清除 Logo。</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>投影机未能及时接收文件。请检查与投影机的网络连接，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>请关闭占用文件传输端口的程序，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>无法读取 Logo 文件。请重新打开 Logo，然后将其写入投影机。</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>请检查与投影机的网络连接，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>投影机拒绝了该文件。请打开投影机可接受的 Logo（其原生分辨率的位图），然后重新写入。</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>请重新写入 Logo；如果再次失败，请关闭并重新打开投影机。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>投影机的命令文件中没有上传 Logo 所需的“%1”命令。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>请更新命令文件（Config、OTA），或使用投影机制造商的工具写入 Logo。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>投影机的命令文件中没有“%1”查询，因此上传地址未知。</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>请更新命令文件（Config、OTA），然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>向 %1 写入自定义 Logo 失败。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影机未响应“%1”命令。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>请检查投影机的网络设置，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>请等待投影机没有其他传输进行且显示图像后，再重新写入 Logo。</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>请打开投影机可接受的 Logo（其原生分辨率的位图），然后重新写入。</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>请等待投影机的融合文件传输结束，然后重新写入 Logo。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>已将自定义 Logo 写入 %1。</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>投影机 %1 没有退出 USB 模式。</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>请先将投影机关闭再打开，然后再使用。</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>投影机拒绝开启 USB 模式。</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>已通过 USB 将自定义 Logo 写入 %1。</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>投影机 %1 拒绝清除其自定义 Logo。</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>已清除 %1 的自定义 Logo。</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>文件 %1 的大小为 %2。</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>此限制适用于为投影机转换后的图像：</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 像素、每像素 16 位，共 %3。</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>图像文件 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>从投影机读取</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>图像模式</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>色温</translation>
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
        <translation>伽马</translation>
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
        <translation>S 曲线</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>动态黑色</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>宽高比</translation>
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
        <translation>信号源</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>图像消隐</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>平滑画面</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>光源关闭定时</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>输入平衡</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>运行中</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>设置另存为</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>设置文件保存出错！</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>无法打开项目文件 %1：%2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>项目文件 %1 不是有效的 XML（%2）。</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>项目文件 %1 不是有效的 XML（第 %2 行，第 %3 列：%4）。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>无法将 %1 的项目数据写为 XML（%2）；文件保持不变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>“%1”不是有效的项目名称。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>未设置项目文件夹。</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>无法将投影机列表复制到 %1。</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>未设置项目文件。</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>无法删除文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>无法删除文件 %1。</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>类别“%1”中有一项设置没有名称，无法存储。</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>其文件夹 %1 无法创建新文件（%2）</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>创建位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>项目已存在。</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>组名称不能为空。</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>名称不能包含逗号或换行符。</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>“Found”保留给已发现的投影机使用。</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>无效的 IP 地址。</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP 已存在。</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>名称不能包含控制字符。</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影机</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>编辑布局</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>删除投影机</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>添加投影机</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>编辑投影机</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>读取投影机设置</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>读取组设置</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>写入投影机设置</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>写入组设置</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>打开文件时无法读取，因此文件保持不变。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>保存失败
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>不会保存到此组！</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>组已存在。</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>至少需要一个组。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>确定要删除组“%1”吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>确定要删除投影机“%1”吗？</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>所有投影机均离线或处于待机状态，已跳过该操作</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>投影机离线或处于待机状态。</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>仍要继续吗？</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>将设置写入投影机</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>下一步：点击组中的一台投影机，即可在“调整”页面上对其进行操作。</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>下一步：将投影机从“Found”拖到一个组中。要创建组，请右键单击“Found”并选择“添加组”。</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>尚未找到投影机：请检查功能区角落中的网卡（“本地 IP 接口”）；更改后 Beamdesk 会重新搜索。</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>投影机列表</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>组和投影机的添加、编辑和删除在“管理”页面进行。</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>查看变形</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>对齐变形</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>您之前没有进行过校准</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>网络连接错误</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>请检查以下各项</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>投影机连接。</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>网络连接</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>保存的显示布局无效</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>校准错误</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>无法发送变形文件</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>无法写入 %1 的结果文件</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>项目未接受 %1 的结果</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>无法保存 %1 的融合结果</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>投影机错误列表</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>投影机状态为关闭。</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>您之前没有进行过校准。</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>单击切换开/关</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>频率/间隔</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>上次运行</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>编辑/删除</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>当前状态</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>删除计划任务</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>确定要删除此计划任务吗？</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>投影机</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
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
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>此计算机上没有程序可以显示 %1。</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>文档 %1 不存在。</translation>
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
        <translation>%1 已在运行！</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>投影机未接收遮罩</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>内存 %1 中的遮罩</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>项目保存的变形不适合此投影机的面板</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>投影机的命令中没有网络服务地址</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>投影机拒绝了 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>投影机未提供其文件服务的地址（&quot;%1&quot;）</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 无应答</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>投影机未接收变形文件</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>内存 %1 中的自定义变形</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>成像</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>更新信息</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>十字网格</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>垂直条纹</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>水平条纹</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>彩条</translation>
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
        <translation>无连接</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%2 条命令中有 %1 条无应答</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>无连接</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>失败：%1/%2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>某个条目没有名称</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>条目“%1”为绝对路径</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>条目“%1”越出了其文件夹</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>条目“%1”是链接</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>不是可读取的 ZIP 压缩包</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>压缩包为空</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>解压后为 %1 字节，超过 %2 的可用空间</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>无法解压到 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>“%1”落在了 %2 之外</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>服务器对 %3 的应答为 %1 %2</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>无状态</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 不是 https 地址</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>列表中的大小不是字节数</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>列表中的 SHA-256 不是 64 位十六进制数</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>下载被中断（%2 字节中的 %1 字节）</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>其大小为 %1 字节，列表为 %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>其 SHA-256 与列表不符</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>服务器未提供可用于核对的长度</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>“%1”不是普通的文件名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>“%1”不是 https 地址</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>查看变形</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>对齐变形</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1：项目中未存储其自定义变形存储区，未读取任何内容。</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1：项目中未存储其自定义变形存储区，未写入任何内容。</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1：投影机未使用自定义变形存储区，未读取任何内容。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1：未读取自定义变形。</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1：未写入自定义变形。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>已停止：1 台投影机的自定义变形未读取。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>已停止：1 台投影机的自定义变形未写入。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>已停止：%1 台投影机的自定义变形未读取。</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>已停止：%1 台投影机的自定义变形未写入。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1：投影机没有自定义变形存储区，未读取任何内容。</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1：投影机没有自定义变形存储区，未写入任何内容。</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>投影机没有地址。</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>投影机的命令文件中没有“%1”命令。</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>投影机无法识别“%1”命令。</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>投影机拒绝了“%1”命令。</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>请等到投影机显示画面且没有其他传输正在进行，然后重试。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>投影机未响应“%1”命令。</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>其编辑器已在此期间关闭。</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>请确认投影机已开机且可以连接，然后重试。</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>投影机未提供有效的传输地址（%1）。</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>请检查投影机的网络设置，然后重试。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>项目中未为其选择自定义变形存储器。</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>投影机未使用任何自定义变形存储器。</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>未为其选择自定义变形存储器。</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>投影机未及时完成传输。</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>投影机未及时响应“%1”命令。</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>投影机没有自定义变形存储器。</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>无法恢复其网络模式，它可能仍处于服务模式：%1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>视图中未显示它，因此无法写入其变形。</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>不是有效的自定义变形文件。</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>自定义变形快捷键：</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>节点或线移动 %1 像素。</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>节点或线移动 %2 像素。</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>节点或线移动 %3 像素。</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>选择节点或线。</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>选择投影机。</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>选择所有节点。</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>请用鼠标单击选择感兴趣区域：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>添加相机</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>移动 IP 地址  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>电脑 IP 地址</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP 名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>快速计算</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>添加投影机</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>无效的 IP 地址。</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>是否要自动设置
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
