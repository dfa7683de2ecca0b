<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <source>slider</source>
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
        <source>...</source>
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
        <source>0.</source>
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
    <message>
        <source>Manual Color Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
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
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.0.100</source>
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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>CustomWarpView</name>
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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>000.000.000.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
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
        <source>background: #3D4247;border: 1px solid #828282;color: #CACACA;min-width: 20px;min-height: 20px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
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
        <source>background: transparent;</source>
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
        <source>000.000.000.000</source>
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
        <source>7000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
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
        <source>background: #3D4247;border: 1px solid #828282;color: #CACACA;min-width: 20px;min-height: 20px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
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
        <source>192.168.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|</source>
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
        <source>1~60</source>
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
        <source>...</source>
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
        <source>7~30</source>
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
        <source>background: transparent;</source>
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
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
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
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>QLabel#labelLogoPage { font-size: 40px; font-weight: bold; color: #4a4d55; }</source>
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
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyTcpSocket</name>
    <message>
        <source>999Timeout!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>999Reply too long!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyUdpRX</name>
    <message>
        <source>UDP:%1</source>
        <translation type="unfinished"></translation>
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
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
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
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:10</source>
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
        <source>5:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.88</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.35</source>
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
        <source>QLabel {border: 0px}</source>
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
        <translation type="unfinished"></translation>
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
        <source>000.000.000.000</source>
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
        <source>op model ?</source>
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
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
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
        <source>btnFlat</source>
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
        <source>colCol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colBtn</source>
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
</TS>
