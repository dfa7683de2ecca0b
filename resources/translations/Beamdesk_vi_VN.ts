<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Back </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Ống kính</translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>350 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>450 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>550 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>650 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>700 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Màn trập</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5400K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6500K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7500K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9300K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Finish </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Máy chiếu %1 / %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Đang kiểm tra, vui lòng chờ.</translation>
    </message>
</context>
<context>
    <name>CatalogueLabel</name>
    <message>
        <source>0.5 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12G-SDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0 HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>55 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec.709</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Sắc độ, độ bão hòa và độ lợi được đặt trong chế độ màu &quot;%1&quot;: hãy chọn chế độ này trong &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>projector %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Đầu vào</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Ống kính</translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Lắp đặt</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Hòa trộn cạnh</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Hình học</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Che mặt nạ</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Logo tùy chỉnh</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Màn trập</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Kiểm tra</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Không thể ghi phép biến dạng: nó chạm tới (%1, %2), vượt quá phạm vi máy chiếu xử lý được. Hãy kéo các điểm điều khiển tại %3 (đếm từ góc trên bên trái) về phía tấm nền; phép biến dạng chưa được ghi.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Tệp lưới %1 đưa phép biến dạng tới (%2, %3), vượt quá phạm vi máy chiếu xử lý được; tệp không được mở.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Tệp lệnh của máy chiếu không có lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Máy chiếu không trả lời lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Hãy kiểm tra máy chiếu đã bật và kết nối được, sau đó thử lại.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Máy chiếu không biết lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Không gửi được lệnh &quot;%1&quot;: máy chiếu không có địa chỉ.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Máy chiếu đã từ chối lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Hãy đợi đến khi máy chiếu hiển thị hình ảnh và không có lần truyền nào khác tới nó, sau đó thử lại.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Không tạo được tệp biến dạng, không có gì được gửi.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Không có lệnh nhận nào phù hợp với thiết lập Smooth Picture của máy chiếu.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Quá trình truyền đã bị dừng.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Máy chiếu đã gửi một tệp không hợp lệ (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Hãy ghi một biến dạng vào bộ nhớ của máy chiếu, sau đó đọc lại.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Hãy kiểm tra kết nối mạng tới máy chiếu, sau đó thử lại.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Đọc tệp %1 từ máy chiếu không thành công (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Gửi tệp %1 tới máy chiếu không thành công (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Ghi biến dạng tùy chỉnh vào %1 không thành công.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Đọc biến dạng tùy chỉnh từ %1 không thành công.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Không có gì được ghi vào %1.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Không có gì được đọc từ %1.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Chưa ghi vào %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Chưa đọc từ %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Bỏ qua %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Chưa ghi vì quá trình truyền đã bị dừng: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Chưa đọc vì quá trình truyền đã bị dừng: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Đã ghi vào các máy chiếu: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Đã đọc từ các máy chiếu: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>Khung xem không có máy chiếu nào: không có gì được ghi.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>Khung xem không có máy chiếu nào: không có gì được đọc.</translation>
    </message>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Hiển thị biến dạng tùy chỉnh trên %1 không thành công.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Xóa bộ nhớ biến dạng tùy chỉnh của %1 không thành công.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Hiển thị điểm nắm trên %1 không thành công.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Hình học</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Chưa đọc</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 không tồn tại ở đây: đêm đó đồng hồ được vặn nhanh qua thời điểm này. Vui lòng chọn thời gian khác hoặc ngày bắt đầu khác.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 chưa được ghi</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 chưa được ghi (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Đã ghi:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>cài đặt (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Chưa đọc</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Không trình chiếu</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Edge blend tắt</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Ống kính</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Không rõ biến dạng đang dùng của nó: đó không phải biến dạng tùy chỉnh.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Biến dạng đang dùng của nó là %1, không phải biến dạng tùy chỉnh.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Vui lòng thiết lập bố cục (Layout -&gt; Edit)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation type="unfinished">Màn trập</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation type="unfinished">Kiểm tra chồng lấn: %1 và %2 không chồng lấn (0 điểm ảnh, 0 %); vùng hòa trộn cần chồng lấn ít nhất %3 điểm ảnh (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 nằm một phần ngoài khung hình của camera: hình của nó vượt quá cạnh trái khoảng %2 điểm ảnh camera (%3 % không được nhìn thấy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 nằm một phần ngoài khung hình của camera: hình của nó vượt quá cạnh trên khoảng %2 điểm ảnh camera (%3 % không được nhìn thấy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 nằm một phần ngoài khung hình của camera: hình của nó vượt quá cạnh phải khoảng %2 điểm ảnh camera (%3 % không được nhìn thấy).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 nằm một phần ngoài khung hình của camera: hình của nó vượt quá cạnh dưới khoảng %2 điểm ảnh camera (%3 % không được nhìn thấy).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>Phần camera không nhìn thấy sẽ không được đo. Hãy xoay camera hoặc dịch ống kính cho đến khi camera thấy toàn bộ hình rồi kiểm tra lại, hoặc tiếp tục bằng Tiếp theo.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayPort 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisplayPort 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Đầu vào</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Kéo từng máy chiếu từ danh sách vào một ô của bố cục.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Dịch ống kính lên</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Dịch ống kính xuống</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Dịch ống kính sang trái</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Dịch ống kính sang phải</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Lấy nét gần hơn</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Lấy nét xa hơn</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Dịch nhẹ ống kính lên</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Dịch nhẹ ống kính xuống</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Dịch nhẹ ống kính sang trái</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Dịch nhẹ ống kính sang phải</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Phóng to nhẹ</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Thu nhỏ nhẹ</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Lấy nét nhẹ gần hơn</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Lấy nét nhẹ xa hơn</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Dừng ống kính</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Hãy kiểm tra máy chiếu đã bật và kết nối được, sau đó thử lại.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Ống kính</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Hình học</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Che mặt nạ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Biến dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation type="unfinished">Danh sách máy chiếu</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Beamdesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beamdesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Đầu vào</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Không thể tải hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Các máy chiếu này không phản hồi khi được hỏi trạng thái trước lệnh:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Lệnh vẫn được gửi đến chúng; hãy kiểm tra kết nối và nguồn điện.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Các máy chiếu này báo lỗi và không được chuyển:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Không thể lưu dự án %1: %2. Các thay đổi của bạn được giữ lại cho đến khi bạn lưu dự án với tên khác (Lưu thành).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Dự án chỉ đọc</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>Không thể ghi tệp dự án
%1
: %2.

Các thay đổi sẽ không được lưu vào đó. Hãy lưu dự án với tên khác để giữ chúng, hoặc tiếp tục với dự án ở chế độ chỉ đọc.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Tiếp tục ở chế độ chỉ đọc</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>không thể ghi tệp</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Thay đổi chưa lưu</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Không thể lưu các thay đổi của dự án %1 vào tệp của nó (%2).

Lưu chúng thành một dự án có tên khác?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Bỏ các thay đổi</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (thay đổi chưa lưu)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Tách khỏi khung</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Mã trạng thái</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Các máy chiếu này không có đầu vào &quot;%1&quot; và không được chuyển:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Mặt nạ được ghi vào bộ nhớ %1 của máy chiếu %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Che mặt nạ</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Chưa ghi vào %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Chưa đọc từ %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Đã ghi vào các máy chiếu: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Đã đọc từ các máy chiếu: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Che mặt nạ</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>dự án không lưu mặt nạ nào cho bộ nhớ này</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Mặt nạ được vẽ khi Memory đang là &quot;Off&quot;: không bộ nhớ nào giữ nó.
Giữ nó làm mặt nạ của &quot;%1&quot;? (Không: nó bị bỏ đi và &quot;%1&quot; hiển thị mặt nạ của chính nó.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Khóa mặt nạ tại chỗ</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Tệp đã tải xuống đã bị xóa.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Không thể xóa tệp đã tải xuống %1: không giải nén tệp này.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplifi Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component BNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GSDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.65ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.3ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.95ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Logo có kích thước %1 x %2 điểm ảnh, độ phân giải gốc của máy chiếu là %3 x %4: máy chiếu có thể không hiển thị nó trên toàn màn hình.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Không thể chuẩn bị logo %1 cho máy chiếu: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Hãy mở ảnh khác hoặc giải phóng dung lượng trong %1 rồi thử lại.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Không thể đọc tệp logo %1 nữa.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Hãy mở lại logo, sau đó ghi nó vào máy chiếu.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Hãy kiểm tra máy chiếu đã bật và kết nối được, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Hãy ghi lại logo. Nếu vẫn thất bại, hãy tắt rồi bật máy chiếu và thử thêm một lần nữa.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Máy chiếu không trả lời lệnh xóa.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Hãy kiểm tra máy chiếu đã bật và kết nối được, sau đó xóa lại logo.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Lỗi tệp</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Máy chiếu không nhận tệp kịp thời. Hãy kiểm tra kết nối mạng tới máy chiếu, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Hãy đóng chương trình đang dùng cổng truyền tệp, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Không thể đọc tệp logo. Hãy mở lại logo, sau đó ghi nó vào máy chiếu.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Hãy kiểm tra kết nối mạng tới máy chiếu, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Máy chiếu đã từ chối tệp. Hãy mở một logo mà máy chiếu chấp nhận (ảnh bitmap theo độ phân giải gốc của nó), sau đó ghi lại.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Hãy ghi lại logo; nếu vẫn thất bại, hãy tắt rồi bật máy chiếu.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>Tệp lệnh của máy chiếu không có lệnh &quot;%1&quot; mà việc tải logo lên cần đến.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Hãy cập nhật các tệp lệnh (Config, OTA) hoặc ghi logo bằng công cụ của nhà sản xuất máy chiếu.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>Tệp lệnh của máy chiếu không có truy vấn &quot;%1&quot;, nên không biết địa chỉ để tải lên.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Hãy cập nhật các tệp lệnh (Config, OTA), sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Ghi logo tùy chỉnh vào %1 không thành công.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Máy chiếu không trả lời lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Hãy kiểm tra cài đặt mạng của máy chiếu, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Hãy đợi đến khi không còn lần truyền nào khác tới máy chiếu và máy chiếu hiển thị hình, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Hãy mở một logo mà máy chiếu chấp nhận (ảnh bitmap theo độ phân giải gốc của nó), sau đó ghi lại.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Hãy đợi đến khi không còn truyền tệp hòa trộn tới máy chiếu, sau đó ghi lại logo.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Tệp %1 có dung lượng %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Giới hạn áp dụng cho ảnh đã chuyển đổi cho máy chiếu:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 điểm ảnh với 16 bit mỗi điểm ảnh chiếm %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.88</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR PQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brilliant Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>thư mục %1 của nó không nhận tệp mới (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Bước tiếp theo: bấm vào một máy chiếu trong nhóm để làm việc với nó trên trang &quot;Adjust&quot;.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Bước tiếp theo: kéo các máy chiếu từ &quot;Found&quot; vào một nhóm. Để tạo nhóm, bấm chuột phải vào &quot;Found&quot; và chọn &quot;Add a Group&quot;.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Chưa tìm thấy máy chiếu nào: hãy kiểm tra card mạng ở góc thanh ribbon (&quot;Local IP Interface&quot;); Beamdesk sẽ tìm lại ngay khi nó được thay đổi.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Danh sách máy chiếu</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Nhóm và máy chiếu được thêm, sửa và xóa trên trang &quot;Quản lý&quot;.</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>máy chiếu không nhận mặt nạ</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>mặt nạ trong bộ nhớ %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>warp mà dự án lưu không phù hợp với tấm nền của máy chiếu này</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>lệnh của máy chiếu không có địa chỉ dịch vụ mạng</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>máy chiếu đã từ chối &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>máy chiếu không cho biết địa chỉ dịch vụ tệp (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>không có phản hồi cho &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>máy chiếu không nhận tệp warp</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>warp tùy chỉnh trong bộ nhớ %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without a status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>Máy chiếu không có địa chỉ.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>Tệp lệnh của máy chiếu không có lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Máy chiếu không biết lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Máy chiếu đã từ chối lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Hãy đợi đến khi máy chiếu hiển thị hình ảnh và không có lần truyền nào khác tới nó, sau đó thử lại.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Máy chiếu không trả lời lệnh &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Trình chỉnh sửa của nó đã bị đóng trong lúc đó.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Hãy kiểm tra máy chiếu đã bật và kết nối được, sau đó thử lại.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Máy chiếu không đưa ra địa chỉ hợp lệ để truyền (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Hãy kiểm tra thiết lập mạng của máy chiếu, sau đó thử lại.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>Dự án chưa chọn bộ nhớ biến dạng tùy chỉnh cho máy chiếu này.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Máy chiếu không dùng bộ nhớ biến dạng tùy chỉnh nào.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Chưa chọn bộ nhớ biến dạng tùy chỉnh cho máy chiếu này.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Máy chiếu không hoàn tất quá trình truyền kịp thời.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Máy chiếu không trả lời lệnh &quot;%1&quot; kịp thời.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>Máy chiếu không có bộ nhớ biến dạng tùy chỉnh.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
