<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Advertencia: este programa informático está protegido por las leyes de derechos de autor y los tratados internacionales. La reproducción o distribución no autorizadas de este programa, o de cualquier parte del mismo, pueden dar lugar a graves sanciones civiles y penales, y serán perseguidas con todo el rigor que permita la ley.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>Modelo compatible</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>No se pueden mostrar las notas de la versión.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Ajuste de esquinas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Izquierda H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Izquierda V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Derecha H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Derecha V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Linealidad</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Cojín</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Trapecio H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Trapecio V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Relación de proyección</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Esquina de pared</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Modo de esquinas</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Arriba X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Arriba Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Abajo X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Abajo Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Izquierda X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Izquierda Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Derecha X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Derecha Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Supresión</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vacía</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Este proyector no admite la descarga del archivo DBF</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Este proyector no admite la descarga del archivo DBD_BIAS</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>El archivo DBF está dañado (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Este proyector no admite el envío del archivo DBF</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Este proyector no admite el envío del archivo DBD_BIAS</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Este proyector no puede eliminar el archivo DBF (Gain).</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Este proyector no puede eliminar el archivo DBF (Bias).</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>El proyector ha rechazado el archivo DBF (Gain).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>El proyector no ha eliminado el archivo DBF (Gain).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>El archivo Blend Bias está vacío.
¿Desea borrar los datos Blend Bias del PC?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>El proyector ha rechazado el archivo DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>El proyector no ha aceptado el archivo DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>El proyector no ha eliminado el archivo DBF (Bias).</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>El contenido Blend Gain está vacío.
¿Desea borrar los datos Blend Gain del PC?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>El archivo DBF recibido del proyector está dañado (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>El archivo Blend Bias está vacío.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>Error de QTftp: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tiempo de espera del comando agotado</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>El proyector no ha respondido (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Espere mientras se escribe.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Lectura terminada.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Error de programación.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Escritura terminada.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 no es una dirección de proyector</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1 no tiene dirección de servicio de archivos (su última parte es 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>la dirección de servicio de archivos de %1 sería la dirección de difusión %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>no se ha elegido ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>el resultado de calibración %1 no se puede leer</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 no cerró su obturador: rechazó el comando o no respondió.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 no abrió su obturador: rechazó el comando o no respondió.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>No se capturó nada con él. Compruebe el proyector y su conexión de red, y repita el paso.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Error del proyector</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>La anchura de fusión «%1» de %2 no es un número</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 ajusta «%2» de %3 a %4, no a %5 (anchura de fusión %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Errores de fusión de bordes</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>No se envió nada a los proyectores. Elija una anchura de fusión menor.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Use proyectores del mismo modelo</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Error de disposición</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Complete la disposición</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Se necesitan al menos dos proyectores</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Error de método</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Seleccione un método</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Los proyectores no admiten esta función</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Restablezca primero el mosaico y actualice la salida HDMI</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Las resoluciones de los proyectores son distintas</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>El proyector está apagado</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>No admite la deformación libre</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Asistencia de cámara</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Error de transferencia</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Error de comando</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vacía</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tiempo de espera del comando agotado</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Atrás </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Siguiente      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Seleccione la función</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Alineación de pantalla</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Coincidencia de imagen</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Apilamiento</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Deformación + área de fusión</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Área de fusión</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Aplicar resultado de calibración</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Ajustar automáticamente la geometría al área de destino de la multiproyección.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Ajustar el tono, la saturación, la ganancia y el brillo con ayuda de la cámara para lograr un color uniforme en la multiproyección.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Corregir automáticamente la geometría en el área fija al apilar la multiproyección.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Cámara  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Grupo de proyectores  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Salida de pantalla  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Región de interés</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Mantener pulsado = repetición</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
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
        <translation>Umbral </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Umbral de imagen</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Umbral de radio</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Margen del círculo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Empezar a recopilar información</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Cancelar   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Modo de ajuste</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Selección de nodo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Izquierda arriba</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Derecha arriba</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Izquierda abajo</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Derecha abajo</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Centro arriba</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Centro abajo</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Ajustes del área de fusión</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Patrón de geometría</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Patrón de color puro</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Patrón de prueba </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Ganancia roja</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Potencia de luz </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Ganancia verde</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Temperatura de color</translation>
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
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Ganancia azul</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Inicial       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Control de objetivo del proy.  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Filtrado de cámara    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Ajuste fino    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errores de conexión de red</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Compruebe el siguiente elemento</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Conexión del proyector.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Conexión de red</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Cambie la cámara</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Error de cámara - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Configure una cámara utilizable</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Error de cámara - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Configure una cámara disponible</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Error de cámara</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Errores de conexión</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Compruebe la conexión</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Error de disposición</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Error del proyector</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Finalizar </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Guardar archivo de malla</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Errores de exportación</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>No se ha exportado la malla de %1</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Error de carpeta</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>No se puede crear la carpeta de calibración</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Asigne un proyector a toda la disposición</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Error de pantalla</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Seleccione correctamente el dispositivo de visualización</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Error de función</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Seleccione una función para ejecutar</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Seleccione una cámara disponible</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Coloque más de un proyector en la disposición</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibración automática</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>¿Seguro que desea realizar la calibración</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Se restablecerán todos los ajustes.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Los proyectores no admiten esta función.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Error de mosaico</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Restablezca el mosaico; puede pulsar el botón Predeterminado junto a la lista de funciones</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Asegúrese de que los ajustes son adecuados para la calibración</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Más de una salida</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>No es la misma salida de pantalla</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Proyector %1 de %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Verificando, espere por favor.</translation>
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
        <translation>Activo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>3D automático</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Techo frontal</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Techo trasero</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Ajuste de esquinas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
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
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>Frame Packing</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Secuencial de fotogramas</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Forma libre (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Frontal + trasera</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Completo (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Ganancias y elevaciones</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Limitado (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Tiro largo</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Igualación de color manual</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Memoria 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Memoria 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Memoria 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Otro, ver modelo</translation>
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
        <translation>Cojín</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Trasera</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Tiro corto</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Arriba/Abajo</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>Objetivo UST</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Usuario 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuario 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Asignación de usuario</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Esquina de pared</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Calentando</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Blanco «completo»</translation>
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
        <translation>Servicio</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP: Categoría</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Nombre de la función</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>Comando OP</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Restablecer ajustes del modo de imagen actual</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Restablecer ajustes de color</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>El tono, la saturación y la ganancia se ajustan en el modo de color «%1»: elíjalo en «%2».</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>Rango HDMI</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>Formato HDMI</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Patrón de prueba automático</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. de color</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Supresión de imagen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Se restablecerán todos los ajustes del modo de imagen actual. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>proyector %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>la ganancia de rojo del blanco</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>la ganancia de verde del blanco</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>la ganancia de azul del blanco</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>una ganancia de blanco</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>la ganancia de rojo</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>la ganancia de verde</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>la ganancia de azul</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>la ganancia de cian</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>la ganancia de magenta</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>la ganancia de amarillo</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>la ganancia del color</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>no más cerca: se restablecieron los valores anteriores</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>la corrección no se estabilizó</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Diferencia entre los proyectores (cámara, antes y después):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>El blanco de los proyectores difiere más de lo que pueden compensar las ventanas de ajuste de las ganancias de blanco: la potencia de luz de los más claros, en esta página, los acerca.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Se midió y se compensó la caída de luz de la cámara hacia los bordes de su imagen (hasta un %1 % en las zonas medidas).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Se midió la caída de luz de la cámara hacia los bordes de su imagen: menos del 0,5 % en las zonas medidas.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>No se pudo medir la caída de luz de la cámara hacia los bordes de su imagen: parte de una diferencia puede deberse a la cámara.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>las ventanas de ajuste no pueden cerrar la diferencia restante</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 no puede cerrar la diferencia restante dentro de su ventana de ajuste %2..%3 (%4 en %5, %6 en %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 no puede cerrar la diferencia restante dentro de sus ventanas de ajuste (%2 en %3 de %4..%5, %6 en %7 de %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Comprobando los colores</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Las mediciones de la cámara no se ajustan a lo pedido (un nivel por encima de 255 u otro número de puntos).
Compruebe la cámara y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>La cámara no respondió: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>La cámara no responde a sus mediciones.
Compruebe la cámara y su dirección, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>La cámara ve poca luz de %1 en blanco.
Compruebe que su obturador está abierto y que muestra su salida de pantalla, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>La cámara ve %1 apenas más claro en blanco que en negro.
Oscurezca la sala o aumente la exposición de la cámara, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>La cámara nunca vio que %1 mostrara el color pedido.
Compruebe que cada salida de pantalla alimenta a su proyector, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 no aceptó un ajuste de color restablecido.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 no aceptó un ajuste de color (rechazado o sin respuesta).
Compruebe el proyector y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>La cámara saturaba en 255: su luz se redujo a %1 Hz, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>La cámara satura en 255 incluso con su luz mínima.
Atenúe los proyectores o aleje la cámara, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>La imagen de la cámara satura en 255 en las zonas de los proyectores.
Reduzca la exposición de la cámara y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Coincidencia de color cancelada: se restablecieron los ajustes de color.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Los ajustes de color se restablecieron tal como estaban.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Coincidencia de color</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>Calibración HSG blanco</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>Calibración HSG rojo</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>Calibración HSG verde</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>Calibración HSG azul</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>Calibración HSG cian</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>Calibración HSG magenta</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>Calibración HSG amarillo</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>No llegan imágenes de la cámara.
Compruebe que la cámara está encendida y envía sus imágenes, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>La cámara todavía ve la zona del proyector anterior.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Error de ruido</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Ajuste el umbral para reducir el ruido de la luz ambiente, o apague la luz</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>No se puede escribir el resultado de color de %1</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>paso de color</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errores de conexión de red</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Estos proyectores no aceptaron todos los ajustes de color</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Fusión de bordes</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Logotipo personalizado</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selección de entrada</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Resincronizar</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Supresión de imagen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Ráfaga V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Ráfaga H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barras de color</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Guardar archivo de registro como</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>¡Error al guardar el archivo de registro!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Logotipo personalizado</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Resolución nativa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Escribir en el proyector</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Error de comando</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vacía</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tiempo de espera del comando agotado</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Guardar archivo de deformación</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Archivos de deformación (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Ver archivo de deformación</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>No se puede abrir el archivo de deformación libre.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Abrir archivo de corrección</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>Puntos de malla DCT vacíos.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>no se ha podido abrir el archivo para escribir.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Archivo no válido para un proyecto de deformación libre.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Archivos de malla (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Abrir archivo de malla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>No se ha podido guardar el proyecto de deformación en el archivo:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>El proyecto de deformación se ha guardado en el archivo:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Guardar archivo de malla</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Archivos de malla (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>La malla se ha guardado en el archivo:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>No se ha podido escribir el archivo de deformación: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>No se puede calcular la deformación: hay filas o columnas de la cuadrícula que se cruzan o se tocan. Mueva los puntos de control en %1 (contando desde arriba a la izquierda) para que dejen de hacerlo; la deformación no se ha escrito.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>No se puede escribir la deformación: llega a (%1, %2), fuera del rango que admite el proyector. Mueva los puntos de control en %3 (contando desde arriba a la izquierda) de vuelta hacia el panel; la deformación no se ha escrito.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>El archivo de malla %1 lleva la deformación a (%2, %3), fuera del rango que admite el proyector; no se ha abierto.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>El editor de %1 no muestra ninguna deformación: no se creó ninguna deformación y no se envió nada al proyector. Abra o restablezca primero la deformación.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Alinear las cuadrículas seleccionadas</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Restablecer cuadrículas seleccionadas</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Filas simétricas</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Columnas simétricas</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Filas uniformes</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Columnas uniformes</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Añadir línea vertical</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Añadir línea horizontal</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Eliminar línea vertical</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Eliminar línea horizontal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Error de comando</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Archivo no válido para deformación libre.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Tiempo de espera de la operación agotado</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>No se ha podido vincular el socket
Quizá ya esté vinculado o necesite privilegios de root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>El archivo de órdenes del proyector no tiene la orden «%1».</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>El proyector no respondió a la orden «%1».</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Compruebe que el proyector está encendido y accesible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>El proyector no conoce la orden «%1».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>No se pudo enviar la orden «%1»: el proyector no tiene dirección.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>El proyector rechazó la orden «%1».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Espere a que el proyector muestre una imagen y no haya otra transferencia en curso hacia él, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>No se pudo crear el archivo de deformación; no se envió nada.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Ninguna orden de recepción corresponde al ajuste Smooth Picture del proyector.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>La transferencia se detuvo.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>El proyector envió un archivo no válido (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Escriba una deformación en la memoria del proyector y vuelva a leerla.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Compruebe la conexión de red con el proyector y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Falló la lectura del archivo %1 desde el proyector (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Falló el envío del archivo %1 al proyector (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Escribir en los proyectores</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Deformación libre escrita en el proyector.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>No se ha podido escribir la deformación libre.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Deformación libre mostrada en el proyector.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>No se ha podido mostrar la deformación libre.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Deformación libre leída del proyector.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>No se ha podido leer la deformación libre.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Memoria de deformación libre borrada.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>No se ha podido borrar la memoria de deformación libre.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Punto de agarre mostrado en el proyector.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>No se ha podido mostrar el punto de agarre.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Falló la escritura de la deformación libre en %1.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Falló la lectura de la deformación libre de %1.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>No se escribió nada en %1.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>No se leyó nada de %1.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>No escrito en %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>No leído de %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Omitido %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>No escrito porque la transferencia se detuvo: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>No leído porque la transferencia se detuvo: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Escrito en los proyectores: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Leído de los proyectores: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>La vista no muestra ningún proyector: no se escribió nada.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>La vista no muestra ningún proyector: no se leyó nada.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Falló la visualización de la deformación libre en %1.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Falló el borrado de la memoria de deformación libre de %1.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Falló la visualización del punto de agarre en %1.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Escribir en los proyectores</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Control de deformación libre</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Escribir en el proyector</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Columnas (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Filas (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simétrico</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Modo de anclaje</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Modo de distribución</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Restablecer malla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Actualizar la deformación tras cambiar el suavizado de imagen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Color de nodo</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Color del borde de nodo</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Borde de nodo</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Color del nodo seleccionado</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nodo seleccionado</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Color del borde del nodo seleccionado</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Borde de selección</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Archivo de deformación</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Abrir archivo de malla</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Guardar malla como</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Paso de movimiento con teclado</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Columnas (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Filas (%1-%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>La resolución puede modificar la deformación existente.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>¿Desea realizar el cambio?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Archivos de malla (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>La memoria de usuario %1 está vacía.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info. de actualización</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>El proyector ha indicado la memoria %1, que no existe.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Usuario 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuario 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Seleccionar nodo o línea.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Seleccionar proyector.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Seleccionar todos los nodos.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>No leído</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>más corto que un encabezado</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>campos de tamaño ilegibles</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>la clase %1 con %2 x %3 no es una geometría de panel</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>suma de comprobación del encabezado</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>suma de comprobación del contenido</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>mayor que cualquier archivo de fusión</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Error al crear el proyecto</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>El proyecto ya existe.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Añadir un proyector</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Añada primero un grupo.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Nueva tarea programada</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Editar tarea programada</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Seleccione un día.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mié.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sáb.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 no existe aquí: esa noche el reloj se adelanta por encima de esa hora. Elija otra hora u otra fecha de inicio.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Copia de seguridad de la configuración ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>no se conocen ajustes para este proyector; no se ha escrito ningún archivo</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>no se ha escrito ningún archivo</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>el nombre de archivo %1 no se puede usar</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>no se ha podido escribir el archivo %1</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>No se ha hecho copia de seguridad de algunos proyectores:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interfaz IP local</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Usar esta IP para conectar con los destinos</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Máx. de destinos a buscar</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Número máximo de destinos a buscar</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>Puerto UDP RX</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>Puerto UDP TX</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Introduzca un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>No se encontró ninguna interfaz</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Escribir en el proyector</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Archivo no encontrado.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>¿Seguro que desea eliminar este proyecto?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>No se ha podido eliminar el proyecto.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Leer ajustes del proyector</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Copia de seguridad de la configuración ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>no se conocen ajustes legibles para este proyector</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>no guardado en el proyecto (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Algunos ajustes no se han podido leer en el proyecto:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>El grupo ya existe.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Editar proyector</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Nombre del proyector</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Error al editar</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Restauración de la configuración ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>sin dirección</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Estos archivos de copia de seguridad se crearon para otro proyector:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>¿Desea restaurarlos de todos modos?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>no se ha elegido ningún archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 no es un archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valores con caracteres de control rechazados: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Algunos proyectores no se han restaurado por completo:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (creado para %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>El proyecto ya existe.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>No se ha podido sobrescribir el proyecto.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>Rango de direcciones IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Rango IP no válido: la segunda IP debe ser mayor o igual que la primera.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Configuración de usuarios</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Intervalo de sondeo de estado</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Archivos de comandos</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Ubicación del registro</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Conservar registro</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Escribir ajustes en el proyector</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Restauración de la configuración ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>no se ha podido leer el proyecto (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>valores con caracteres de control rechazados: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Algunos ajustes no se han podido escribir en los proyectores:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 no escrito</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 no escrito (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Escrito:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>ajustes (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>Transferencia DBF</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>No leído</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Fusión de bordes desactivada</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>El archivo DBF está dañado (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>El archivo DBF no coincide con la resolución del proyector actual.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Realice una descarga DBF antes de guardar como archivo DBF.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Realice una descarga DBF Bias antes de guardar como archivo DBF Bias.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>El archivo de fusión de %1 no puede ir a %2: seleccione primero ese proyector.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Abra un archivo DBF Blend antes de la operación.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Abra un archivo DBF Bias antes de la operación.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Leer grupo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusión de bordes</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Patrón de alineación</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Posición del proyector</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Anchura de fusión</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Elevación del nivel de negro</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Área de elevación del nivel de negro</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Arriba izquierda X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Arriba izquierda Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Arriba derecha X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Arriba derecha Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Abajo izquierda X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Abajo izquierda Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Abajo derecha X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Abajo derecha Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Posición inicial de fusión</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformidad</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Ganancia roja</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Ganancia verde</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Ganancia azul</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Asignación de usuario</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Transferir archivo</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Ganancia de fusión</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Bias de fusión</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Enviar DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Descargar DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eliminar DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Abrir archivo DBF (Gain)</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Guardar DBF (Gain) como</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Elevación superior</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Enviar DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Descargar DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eliminar DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Abrir archivo DBF (Bias)</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Guardar DBF (Bias) como</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>Curva S</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. de color</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Potencia de luz</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>Archivos DBF (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>Archivos DBF Bias (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Escribir archivo DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>¿Seguro que desea enviar el archivo DBF (Gain) al proyector?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Escribir archivo DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>¿Seguro que desea enviar el archivo DBF (Bias) al proyector?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Eliminar archivo DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>¿Seguro que desea eliminar el archivo DBF (Gain) del proyector?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Eliminar archivo DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>¿Seguro que desea eliminar el archivo DBF (Bias) del proyector?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Guardar archivo DBF</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Guardar archivo DBF (Bias)</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: sin respuesta en %2 s</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: no conectado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (comando %2 de %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: la conexión se cerró antes de que se respondiera a %2</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: sin respuesta a %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Lectura del grupo: %1 no leído</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Estos proyectores no se leyeron:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Fallo de inicialización</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Ventilador bloqueado (error de giro)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Error de velocidad del ventilador (demasiado alta o baja)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Fallo de comunicación</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>Fallo DAD</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>Fallo PMD</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Fallo de secuencia</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Vida útil superada</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Fallo de encendido</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Tensión (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Fallo del sensor de color</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Sensor de color no conectado</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Ventilador del sistema (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Soplador (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Rueda de color</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Rueda de fósforo</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Error de giro</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Fallo de lectura</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Fallo de comprobación del entorno</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Sensor térmico</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Sensor térmico de entrada de aire</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>Sensor térmico DMD</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Sensor térmico de entrada de aire 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Error de inicialización (o no detectado)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Sobretemperatura</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Temperatura baja</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Enclavamiento</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Corte térmico</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Estado térmico 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Estado térmico 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Estado térmico 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Estado térmico 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Se ha activado el corte térmico</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>EEPROM del sistema</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Fallo de lectura/escritura</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Error de suma de comprobación</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>MCU host I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>MCU host SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Fallo puerto 0</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Fallo puerto 1</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Fallo puerto 2</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Fallo puerto 3</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Escalador</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>Fallo al cargar el OSD</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Receptor digital</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>Decodificador ADC</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>Transmisor TMDS</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>Ampliación GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Chip de deformación</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Controlador de ventilador</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Placa del motor</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Vista del sistema</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>Placa RJ45</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Sensor de presión</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>Sensor G</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Banco láser</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Diodo láser</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Bomba de agua</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Velocidad demasiado baja</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Velocidad demasiado alta</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (MCU de espera)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>Fallo I2C</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Preparar exportación</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Paso:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Escribir en los proyectores</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Su deformación activa es desconocida: no es la deformación libre.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Su deformación activa es %1, no la deformación libre.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Configure una disposición (Disposición -&gt; Editar)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Esta función requiere manejo mediante el OSD.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>¿Guardar los cambios en el proyector antes de salir?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Recopilar los parámetros de calibración</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Compruebe y modifique esos parámetros</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Valor de umbral</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Umbral de radio</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Margen del círculo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>Comprobación 3 x 3: %1: sin imagen de la cámara.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>Comprobación 3 x 3: %1: %2 puntos en %3 filas completas; se esperaban 9 puntos en 3 filas.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Comprobación de verificación: %1: sin imagen de la cámara.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Comprobación de verificación: %1: el juicio 3 x 3 no dio parámetros de detección.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Comprobación de verificación: %1: %2 formas encontradas en el patrón de verificación; se esperaban al menos 30.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Comprobación de verificación: %1: %2 puntos encontrados en el patrón de verificación; se esperaban al menos 90.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Comprobación de verificación: %1: no hay un juicio 3 x 3 con el que ordenar los puntos.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Comprobación de verificación: %1: no se pudieron ordenar los %2 puntos encontrados.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Error de cámara - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Cambie el valor de umbral y los parámetros de la cámara.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Recopilar los parámetros</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Comprobación del patrón %1: %2: sin imagen de la cámara.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Comprobación del patrón %1: %2: no hay un juicio 3 x 3 con el que encontrar sus puntos.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Filtrar los puntos</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Comprobación del patrón %1: %2: %3 puntos encontrados; se esperaban al menos 90.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Comprobación del patrón %1: %2: el punto de juicio amarillo no está entre los %3 puntos encontrados.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Comprobación del patrón %1: %2: %3 de los %4 puntos encontrados encajan en la cuadrícula; se esperaban al menos 150.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - Mapa TP%2 terminado</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Los patrones de puntos de %1 no coinciden: el patrón %2 está a %3 píxeles de cámara de los demás.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Los patrones de puntos de %1 no coinciden entre sí.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>No se envió nada a los proyectores. Mantenga quietas la cámara y la pantalla, compruebe el valor de umbral y verifique de nuevo.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Comprobación de unión: %1: faltan los puntos alrededor de las celdas de esquina de la cuadrícula unida.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Error de cámara - unión de puntos</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Comprobación de unión: %1: el patrón %2 está a %3 píxeles de cámara de los demás.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Comprobación de unión: %1: los cuatro patrones no coinciden.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Comprobación de unión: %1: no se pudieron calcular los mapas a partir de los puntos encontrados.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Error de unión</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Comprobación de correspondencia: %1: %2 de %3 nodos de destino están sobre sus puntos detectados.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Comprobación de correspondencia: %1: %2 de %3 nodos de destino están sobre sus puntos; la fusión, de %4 píxeles, es más ancha que la superposición más estrecha, de %5 píxeles.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Comprobación de correspondencia: %1: su zona de destino no se asignó.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Comprobación de las tablas de deformación: %1: no se pudieron calcular las tablas de deformación a partir de sus nodos.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Comprobación del archivo de deformación: %1: no se pudo escribir su archivo de deformación.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>No se puede escribir el archivo de deformación</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Compruebe los siguientes elementos.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Ajuste de la cámara</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Proyectores</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Posición de la cámara</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Selección de entradas</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Comprobación de celdas de fusión: %1 no está en ninguna celda de la disposición %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Comprobación de celdas de fusión: %1 de %2 proyectores están en una celda de la disposición %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Comprobación de mosaico: %1 de %2 proyectores tienen mapas; una pared necesita dos.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Comprobación de superposición: %1 y %2 no se superponen (0 píxeles, 0 %); una fusión necesita una superposición de al menos %3 píxeles (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Comprobación de superposición: %1 y %2 se superponen %3 píxeles (%4 %); una fusión necesita al menos %5 píxeles (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Comprobación de apilamiento: %1 de %2 proyectores tienen mapas.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Comprobación de apilamiento: no hay ninguna zona que cubran los %1 proyectores.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>No se puede alcanzar la posición de destino</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>No se puede alcanzar la posición de destino</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 queda en parte fuera de la imagen de la cámara: su imagen sobrepasa el borde izquierdo en unos %2 píxeles de cámara (no se ve el %3 % de ella).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 queda en parte fuera de la imagen de la cámara: su imagen sobrepasa el borde superior en unos %2 píxeles de cámara (no se ve el %3 % de ella).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 queda en parte fuera de la imagen de la cámara: su imagen sobrepasa el borde derecho en unos %2 píxeles de cámara (no se ve el %3 % de ella).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 queda en parte fuera de la imagen de la cámara: su imagen sobrepasa el borde inferior en unos %2 píxeles de cámara (no se ve el %3 % de ella).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>La parte que la cámara no ve no se mide. Gire la cámara o mueva el objetivo hasta que la cámara vea toda la imagen y vuelva a verificar, o continúe con Siguiente.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selección de entrada</translation>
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
        <translation>Supresión de imagen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Ráfaga V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Ráfaga H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barras de color</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Selección de entrada</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info. de actualización</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Editor de disposición</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>El archivo contiene datos ilegibles.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>debe ser menor o igual que</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Error al guardar
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Arrastre cada proyector de la lista a una celda de la disposición.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Bloqueo del objetivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Control del objetivo</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Mantener pulsado = repetición</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrar objetivo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Desplazar la lente hacia arriba</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Desplazar la lente hacia abajo</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Desplazar la lente hacia la izquierda</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Desplazar la lente hacia la derecha</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar el zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar el zoom</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Enfocar más cerca</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Enfocar más lejos</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Mover la lente con precisión hacia arriba</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Mover la lente con precisión hacia abajo</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Mover la lente con precisión hacia la izquierda</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Mover la lente con precisión hacia la derecha</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Acercar el zoom con precisión</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Alejar el zoom con precisión</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Enfocar con precisión más cerca</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Enfocar con precisión más lejos</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Detener la lente</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Bloqueo del objetivo</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Memoria 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Memoria 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Memoria 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Memoria 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Memoria 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Memoria 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Memoria 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Memoria 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Memoria 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Memoria 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Memoria del objetivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Tipo de objetivo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>No UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Retire el soporte antes de ejecutar</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Centrar objetivo</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>¿Seguro que desea ejecutar «Centrar objetivo»?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 rechazó cargar la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 no respondió a la carga de la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 rechazó guardar la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 no respondió al guardado de la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 rechazó borrar la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>El proyector %1 no respondió al borrado de la memoria del objetivo «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>El proyector %1 rechazó el comando de memoria del objetivo.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>El proyector %1 no respondió al comando de memoria del objetivo.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Compruebe que el proyector está encendido y accesible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Una memoria que no guarda ninguna posición del objetivo no se puede cargar.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Lleve el objetivo a su sitio y pulse primero «Guardar», o elija otra memoria.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Memoria %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>no es un mapa de bits</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>encabezado truncado</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>encabezado de información no admitido</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>dimensiones incorrectas</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>datos de píxeles fuera del archivo</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>profundidad de %1 bits no admitida</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>no se pueden leer los datos de píxeles</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>no se puede leer la imagen</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>no se puede descodificar la imagen</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>el logotipo convertido es demasiado grande</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>no se puede copiar la imagen</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>no se puede escribir el archivo del logotipo</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>error al cargar el BMP</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Fusión de bordes</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Igualación de color</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Deformación libre</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Lista proy.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Lista de proyectores</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Interfaz IP local</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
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
        <translation>Depuración TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Abrir ubicación de configuración</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Horas de luz 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Horas de luz 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Horas del filtro</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Editar máscara</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Proyecto guardado.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Comprobar todo</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>La programación está activada.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>¿Seguro que desea encender este proyector?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>¿Seguro que desea apagar este proyector?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>Si hace clic en [Aceptar], espere a que se actualice el estado.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Encendiendo:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Apagando:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Sin respuesta@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>¿Desea encender todos los proyectores de este grupo?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>¿Desea apagar todos los proyectores de este grupo?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Encendido del grupo ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Apagado del grupo ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>¡comandos ejecutados!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> ¡Información exportada!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>¡Error al guardar el archivo de registro!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Archivo no válido para un proyecto de Beamdesk.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>El proyecto se ha guardado en el archivo:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Actualizar todos los estados</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Envíenos sus comentarios, sugerencias y opiniones &lt;br&gt;para ayudarnos a mejorar para nuestros clientes.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Buscando destinos       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Búsqueda cancelada. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Destino encontrado: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Actualizar todos los estados</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>¡Sin respuesta UDP!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Comprobar estado ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>No se ha podido guardar el proyecto en el archivo:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>No hay ningún servidor de actualizaciones configurado, por lo que Beamdesk no puede buscar una versión más reciente.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>No se ha descargado ni cambiado nada.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Deshacer actualización</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Deshacer la última actualización de los archivos de complementos</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Programación %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Abrir archivo de proyecto de Beamdesk</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>Enlace URL: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Deshacer actualización de archivos</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>No hay archivos que deshacer.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Deshacer actualización de archivos</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>¿Seguro que desea quitar los archivos actualizados?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>No se puede abrir el archivo; compruebe los permisos</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Actualizar archivos</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Todas las actualizaciones han terminado. Debe reiniciar la aplicación.
¿Desea reiniciarla ahora?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>No se ha podido volver a iniciar Beamdesk. Inícielo usted mismo.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Asegúrese de salir de Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>¿Guardar los cambios en el proyector antes de salir?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Actualización en curso...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 no se ha guardado: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Error al analizar el archivo JSON.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Buscar actualizaciones de archivos</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>No hay archivos que actualizar</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Se pueden actualizar archivos. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>No se puede guardar %1; compruebe los permisos</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Errores SSL</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Se han producido uno o más errores SSL:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>No se puede cargar la calibración: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>No se puede mostrar la ayuda.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Estos proyectores no respondieron cuando se consultó su estado antes del comando:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>El comando se les envió de todos modos; compruebe que estén conectados y tengan alimentación.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Estos proyectores indican un error y no se conmutaron:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>El proyecto %1 no se puede guardar: %2. Sus cambios se conservan hasta que guarde el proyecto con otro nombre (Guardar como).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Proyecto de solo lectura</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>El archivo de proyecto
%1
no se puede escribir: %2.

Los cambios no se guardarían en él. Guarde el proyecto con otro nombre para conservarlos, o continúe con el proyecto en solo lectura.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Continuar en solo lectura</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>el archivo no se puede escribir</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Los cambios del proyecto %1 no se pudieron guardar en su archivo (%2).

¿Guardarlos como un proyecto con otro nombre?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (cambios sin guardar)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Desacoplar</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Código de estado</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>Estos proyectores no tienen la entrada «%1» y no se han cambiado:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Escribir en los proyectores</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>La máscara se escribe en la memoria %1 del proyector %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Se ha elegido la memoria «Apagado» para el proyector %1: no se escribe ninguna máscara, su enmascaramiento se desactiva.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>No se pudo cambiar el proyector %1 a la memoria «Apagado»: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Se ha elegido la memoria «Apagado» para %1: no se escribe ninguna máscara allí, su enmascaramiento se desactiva.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>la transferencia se detuvo</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>No escrito en %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>No se pudo escribir la máscara en la memoria %1 del proyector %2:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>No leído de %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Se ha elegido la memoria «Apagado» para el proyector %1: no guarda ninguna máscara, no se lee nada. Elija primero la memoria que desea leer.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>La máscara se ha leído de la memoria %1 del proyector %2.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>No se pudo leer la máscara de la memoria %1 del proyector %2:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Escrito en los proyectores: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Leído de los proyectores: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Se ha elegido la memoria «Apagado» para %1: no guarda ninguna máscara, no se lee nada allí.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>la vista de enmascaramiento no lo muestra</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Vista única</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Leer de los proyectores</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Escribir en los proyectores</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Deshacer acción</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Rehacer acción</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Editar puntos</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Ajuste fino de la configuración</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Ajustar la selección</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Cortar el mapa de bits seleccionado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Copiar el mapa de bits seleccionado</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Alinear horizontalmente</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Alinear horizontalmente los puntos seleccionados</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Alinear verticalmente</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Alinear verticalmente los puntos seleccionados</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Copiar vista</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Pegar vista</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Girar la vista 90 grados a la derecha</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Girar la vista 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Pegar vista (espejo horizontal)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Pegar vista (espejo vertical)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Girar vista</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importar archivo de mapa de bits</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Archivos de mapa de bits (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Editar máscara</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Este proyecto de enmascaramiento se creó para otro tamaño de panel; el panel del proyector es de %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>El proyecto de enmascaramiento indica un color de borde que no existe.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Un borde del proyecto de enmascaramiento tiene más de %1 puntos de control.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Un mapa de bits del proyecto de enmascaramiento es más grande que el panel del proyector.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>No se puede abrir el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Archivo no válido para un proyecto de enmascaramiento.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>No se puede guardar el archivo de proyecto %1: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>No se puede exportar la imagen enmascarada a %1: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>no se pudieron crear los archivos de la máscara</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>no se pudo cargar el archivo del proyector</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>el proyector rechazó «%1» (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>el proyecto no guarda ninguna máscara para su memoria</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Editar puntos</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Ajuste fino de la configuración</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Ajustar la selección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Copiar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Alinear horizontalmente</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Alinear horizontalmente los puntos seleccionados</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Alinear verticalmente</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Alinear verticalmente los puntos seleccionados</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Deshacer acción</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Rehacer acción</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Error de IP de servicio</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Tiempo de espera de la operación agotado</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>No se ha podido vincular el socket</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Quizá ya esté vinculado o necesite privilegios de root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Error de comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP vacía</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Tiempo de espera del comando agotado</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Máscara de líneas</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Máscara de mapa de bits</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Posición central</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>Ajustar a la resolución del proyector</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Control de enmascaramiento</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Usuario 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuario 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Escribir en el proyector</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Eliminar máscara del proyector</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Ver nodo</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Archivo de enmascaramiento</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Exportar a mapa de bits externo</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Restablecer enmascaramiento</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Importar archivo de mapa de bits</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Archivos de mapa de bits (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>El archivo no es una imagen legible.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Archivos de proyecto (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Guardar archivo de proyecto</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Exportar archivo de mapa de bits</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>El archivo BMP de entrada debe ser monocromo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>La máscara se dibujó con Memoria en «Apagado»: ninguna memoria la guarda.
¿Guardarla como máscara de «%1»? (No: se descarta y «%1» muestra su propia máscara.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Bloquear la máscara en su sitio</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Actualización en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>No se ha podido analizar el archivo JSON.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>La actualización ofrecida no se puede usar: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Buscar actualizaciones de archivos</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>El software se puede actualizar. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>El archivo %1 descargado no se ha guardado: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>No se puede descomprimir el paquete de instalación %1: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>El actualizador cerrará la aplicación para realizar la instalación.
¿Desea continuar ahora?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Actualizar archivos</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Se han producido uno o más errores SSL:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Errores SSL</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Tamaño: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Tamaño: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>No se puede obtener una ruta local para la descarga</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>No se puede escribir en la ubicación local</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>No se puede ejecutar el paquete de instalación</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>El archivo descargado se ha eliminado.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>No se pudo eliminar el archivo descargado %1: no lo descomprima.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Opción de pantalla</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>Posición</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre encendido</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Configuración del proyector</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Modo de proyección</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Mesa frontal</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Techo frontal</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Mesa trasera</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Techo trasero</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Fuente automática</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Encendido automático</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Formato de pantalla</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Formato buzón</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Sensor remoto</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>Opción PIP</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>Entrada PIP</translation>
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
        <translation>Componentes BNC</translation>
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
        <translation>Nuevo elemento</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>Posición PIP</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>Formato 3D</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Secuencial de fotogramas</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Intercambio de ojos</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Tiempo de oscuridad</translation>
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
        <translation>Retardo de sincronización</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Referencia de sincronización</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Condición de refrigeración</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Inclinación libre</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Gran altitud</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Entrada de aire</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>Temp1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>Temp2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>Temp3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>Temp4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>RPM de la bomba de agua</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Consumo en espera</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Modo de red</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambiar la configuración de red puede interrumpir la conexión; vuelva a buscar el proyector después.&lt;/p&gt;&lt;p&gt;Es posible que algunos sistemas necesiten reiniciarse.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Logotipo personalizado</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Logotipo de inicio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Escribir en el proyector</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Control de comandos del proyector</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Todos los ajustes del proyector volverán a los valores de fábrica.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Aplicar configuración de red</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Espere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>«%1» no es una dirección válida: se necesitan cuatro números de 0 a 255 separados por puntos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>«%1» no es una máscara de subred válida: sus bits a uno solo pueden ir seguidos de ceros.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>La configuración de red ha cambiado.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Pulse [Aceptar] para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Pulse [Cancelar] para descartar los cambios.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Transferencia en curso...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Espere mientras se escribe.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Tiempo de espera de la operación agotado</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>No se ha podido vincular el socket
Quizá ya esté vinculado o necesite privilegios de root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Error de comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Iniciar programación</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Programación terminada.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>El proyector no ha dado una dirección válida para el envío del logotipo (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>El proyector ha rechazado el modo de envío del logotipo.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>El proyector se ha negado a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>Envío DBF no admitido. (Compruebe el CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Error de programación.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>El proyector ha rechazado el modo de envío DBF.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Error. El proyector no es compatible.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>Fallo de conexión USB; compruebe el cable USB</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>Fallo de comunicación USB; compruebe los ajustes del proyector</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>El controlador no ha entrado en su cargador de arranque.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>No se ha podido borrar el sector %1.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>El controlador ha seguido ocupado tras borrar el sector %1.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Borrando...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>El controlador ha rechazado el rango de programación.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>La programación ha fallado en el byte %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Verificación fallida: la suma de comprobación del controlador difiere de la del logotipo.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>¡Verificación correcta!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>El proyector se desconectará dentro de 2 minutos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Tamaño máximo de archivo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Formato de archivo incorrecto (debe ser un archivo BMP)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>El tamaño de la imagen debe ser %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Archivos de imagen (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>error al cargar el BMP</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Escribir logotipo personalizado</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>¿Seguro que desea escribir el logotipo personalizado en el proyector?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Lo sentimos, este modelo no es compatible.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>El proyector no ha activado su modo USB.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>El archivo del logotipo falta o está dañado. Vuelva a abrir el logotipo.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Borrar logotipo personalizado</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>¿Seguro que desea borrar el logotipo personalizado del proyector?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Archivo no encontrado.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>El logotipo mide %1 x %2 píxeles y la resolución nativa del proyector es %3 x %4: puede que el proyector no lo muestre en toda la pantalla.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>No se pudo preparar el logotipo %1 para el proyector: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Abra otra imagen o libere espacio en %1 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>El archivo de logotipo %1 ya no se puede leer.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Abra de nuevo el logotipo y después escríbalo en el proyector.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Compruebe que el proyector está encendido y accesible y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Vuelva a escribir el logotipo. Si vuelve a fallar, apague y encienda el proyector e inténtelo una vez más.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>El proyector no respondió a la orden de borrado.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Compruebe que el proyector está encendido y accesible y después vuelva a borrar el logotipo.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>El proyector no recibió el archivo a tiempo. Compruebe la conexión de red con el proyector y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Cierre el programa que usa el puerto de transferencia de archivos y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>No se pudo leer el archivo de logotipo. Abra de nuevo el logotipo y después escríbalo en el proyector.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Compruebe la conexión de red con el proyector y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>El proyector rechazó el archivo. Abra un logotipo que el proyector acepte (un mapa de bits de su resolución nativa) y vuelva a escribirlo.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Vuelva a escribir el logotipo; si vuelve a fallar, apague y encienda el proyector.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>El archivo de órdenes del proyector no tiene la orden «%1», que la carga del logotipo necesita.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Actualice los archivos de órdenes (Config, OTA) o escriba el logotipo con una herramienta del fabricante del proyector.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>El archivo de órdenes del proyector no tiene la consulta «%1», así que la dirección para la carga es desconocida.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Actualice los archivos de órdenes (Config, OTA) y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Falló la escritura del logotipo personalizado en %1.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>El proyector no respondió a la orden «%1».</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Compruebe la configuración de red del proyector y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Espere a que no haya otra transferencia en curso hacia el proyector y a que muestre una imagen, y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Abra un logotipo que el proyector acepte (un mapa de bits de su resolución nativa) y vuelva a escribirlo.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Espere a que no haya ninguna transferencia de archivo de fusión hacia el proyector y después vuelva a escribir el logotipo.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>El logotipo personalizado se escribió en %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>El proyector %1 no salió de su modo USB.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Apague y vuelva a encender el proyector antes de usarlo de nuevo.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>El proyector rechazó activar su modo USB.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>El logotipo personalizado se escribió en %1 por USB.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>El proyector %1 rechazó borrar su logotipo personalizado.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Se borró el logotipo personalizado de %1.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>El archivo %1 ocupa %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>El límite se aplica a la imagen convertida para el proyector:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 píxeles a 16 bits por píxel ocupan %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Archivos de imagen (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Leer del proyector</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Modo de imagen</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Alto brillo</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Temp. de color</translation>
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
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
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
        <translation>Curva S</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Negro dinámico</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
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
        <translation>Formato buzón</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Supresión de imagen</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Suavizado de imagen</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Temporizador de apagado de luz</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Equilibrio de entrada</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Guardar ajustes como</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>¡Error al guardar el archivo de ajustes!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>No se puede abrir el archivo de proyecto %1: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>El archivo de proyecto %1 no es un XML válido (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>El archivo de proyecto %1 no es un XML válido (línea %2, columna %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Los datos de proyecto de %1 no se pueden escribir como XML (%2); el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>«%1» no es un nombre de proyecto válido.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>No se ha definido ninguna carpeta de proyecto.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>No se puede copiar la lista de proyectores en %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>No se ha definido ningún archivo de proyecto.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>No se puede quitar %1.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>No se puede quitar la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>No se puede quitar el archivo %1.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Un ajuste de la categoría «%1» no tiene nombre y no se puede guardar.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>su carpeta %1 no admite archivos nuevos (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Crear en</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>El proyecto ya existe.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>El nombre del grupo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Los nombres no pueden contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>«Found» está reservado para los proyectores detectados.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>La IP ya existe.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Los nombres no pueden contener caracteres de control.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Editar disposición</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Eliminar proyector</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Añadir un grupo</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Añadir un proyector</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Editar proyector</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Leer ajustes del proyector</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Leer ajustes del grupo</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Escribir ajustes del proyector</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Escribir ajustes del grupo</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Búsqueda en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>No se pudo leer el archivo al abrirlo, por lo que no se ha modificado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Error al guardar
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>¡NO se guardará en este grupo!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>El grupo ya existe.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Se necesita al menos un grupo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>¿Seguro que desea eliminar el grupo «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>¿Seguro que desea eliminar el proyector «%1»?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>Se ha omitido la operación porque todos los proyectores están desconectados o en espera</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>El proyector está desconectado o en espera.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Escribir ajustes en el proyector</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Siguiente paso: haga clic en un proyector de un grupo para trabajar con él en la página «Ajustar».</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Siguiente paso: arrastre los proyectores de «Found» a un grupo. Para crear un grupo, haga clic con el botón derecho en «Found» y elija «Añadir un grupo».</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Aún no se ha encontrado ningún proyector: compruebe la tarjeta de red en la esquina de la cinta («Interfaz IP local»); Beamdesk vuelve a buscar en cuanto se cambia.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Lista de proyectores</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Los grupos y proyectores se añaden, editan y eliminan en la página «Gestión».</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Ver deformación</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Alinear deformación</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>No ha realizado ninguna calibración antes</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Errores de conexión de red</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Compruebe el siguiente elemento</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Conexión del proyector.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Conexión de red</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>La disposición de pantallas guardada no es válida</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Errores de calibración</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>No se puede enviar ningún archivo de deformación</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>No se pudieron escribir los archivos de resultado de %1</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>El proyecto no aceptó el resultado de %1</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>No se pudo guardar el resultado de fusión de %1</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Errores de los proyectores</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>El estado del proyector es apagado.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>No ha realizado ninguna calibración antes.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Haga clic para activar o desactivar</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Tarea programada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Frec. / Cada</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Última ejecución</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Editar / Elim.</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Eliminar tarea programada</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>¿Seguro que desea eliminar esta tarea programada?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Operación completada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Ningún programa de este ordenador puede mostrar %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Falta el documento %1.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>¡%1 ya se está ejecutando!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>el proyector no aceptó la máscara</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>máscara en la memoria %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>el warp que guarda el proyecto no corresponde al panel de este proyector</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>los comandos del proyector no tienen dirección de servicio de red</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>el proyector rechazó &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>el proyector no indicó ninguna dirección para su servicio de archivos (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>sin respuesta a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>el proyector no aceptó el archivo de warp</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>warp personalizado en la memoria %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Procesado de imagen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Info. de actualización</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Ráfaga V</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Ráfaga H</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Barras de color</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>%1 de %2 comandos sin respuesta</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Error: %1 de %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>una entrada no tiene nombre</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>la entrada «%1» tiene una ruta absoluta</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>la entrada «%1» sale de su carpeta</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>la entrada «%1» es un enlace</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>no es un archivo ZIP legible</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>el archivo comprimido está vacío</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>se descomprime en %1 bytes, más que el espacio libre en %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>no se ha podido descomprimir en %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>«%1» ha quedado fuera de %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>el servidor ha respondido %1 %2 para %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>sin estado</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 no es una dirección https</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>su tamaño de la lista no es un número de bytes</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>su SHA-256 de la lista no tiene 64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>la descarga se ha interrumpido (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>su tamaño es de %1 bytes, la lista indica %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>su SHA-256 difiere de la lista</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>el servidor no ha dado ninguna longitud para comprobarlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>«%1» no es un nombre de archivo simple</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>«%1» no es una dirección https</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Ver deformación</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Alinear deformación</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: no hay memoria de deformación libre guardada para él en el proyecto; no se ha leído nada.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: no hay memoria de deformación libre guardada para él en el proyecto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: el proyector no usa memoria de deformación libre; no se ha leído nada.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: no se ha leído la deformación libre.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: no se ha escrito la deformación libre.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Detenido: no se ha leído la deformación libre de 1 proyector.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Detenido: no se ha escrito la deformación libre de 1 proyector.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Detenido: no se ha leído la deformación libre de %1 proyectores.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Detenido: no se ha escrito la deformación libre de %1 proyectores.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: el proyector no tiene memoria de deformación libre; no se ha leído nada.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: el proyector no tiene memoria de deformación libre; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>El proyector no tiene dirección.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>El archivo de órdenes del proyector no tiene la orden «%1».</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>El proyector no conoce la orden «%1».</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>El proyector rechazó la orden «%1».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Espere a que el proyector muestre una imagen y no haya otra transferencia en curso hacia él, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>El proyector no respondió a la orden «%1».</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Su editor se cerró mientras tanto.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Compruebe que el proyector está encendido y accesible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>El proyector no dio una dirección válida para la transferencia (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Compruebe los ajustes de red del proyector y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>En el proyecto no hay ninguna memoria de deformación libre elegida para él.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>El proyector no usa ninguna memoria de deformación libre.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>No hay ninguna memoria de deformación libre elegida para él.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>El proyector no terminó la transferencia a tiempo.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>El proyector no respondió a tiempo a la orden «%1».</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>El proyector no tiene memoria de deformación libre.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>No se pudo restablecer su modo de red; puede que siga en el modo de servicio: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>La vista no lo muestra, por lo que no se pudo escribir su deformación.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Archivo no válido para deformación libre.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Atajos de teclado de la deformación libre:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Mover el nodo o la línea %1 píxel.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Mover el nodo o la línea %2 píxeles.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Mover el nodo o la línea %3 píxel.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Seleccionar nodo o línea.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Seleccionar proyector.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Seleccionar todos los nodos.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Haga clic con el ratón para seleccionar la región de interés:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>Dirección IP móvil  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>Nombre IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Cálculo rápido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Añadir un proyector</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>¿Desea configurar el mosaico
automáticamente?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
