<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>Внимание: эта компьютерная программа защищена законом об авторском праве и международными договорами. Незаконное воспроизведение или распространение этой программы или любой её части может повлечь суровую гражданскую и уголовную ответственность и будет преследоваться в максимальной степени, допустимой законом.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>Поддерживаемая модель</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Используемые компоненты</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>© Corvane. Все права защищены.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>Не удаётся показать примечания к выпуску.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Трапеция</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Настройка углов</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>Левый Г</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>Левый В</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>Правый Г</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>Правый В</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>Линейность</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>Подушка</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>Трапеция Г</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>Трапеция В</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>Проекционное отношение</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Угол стены</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>Режим углов</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>Верхний X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>Верхний Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>Нижний X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>Нижний Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>Левый X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>Левый Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>Правый X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>Правый Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Гашение</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP-адрес не указан</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>Этот проектор не поддерживает получение файла DBF</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>Этот проектор не поддерживает получение файла DBD_BIAS</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Файл DBF повреждён (%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>Этот проектор не поддерживает отправку файла DBF</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>Этот проектор не поддерживает отправку файла DBD_BIAS</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>Этот проектор не может удалить файл DBF (Gain).</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>Этот проектор не может удалить файл DBF (Bias).</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>Проектор отклонил файл DBF (Gain).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>Проектор не удалил файл DBF (Gain).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>Файл Blend Bias пуст.
Очистить данные Blend Bias на ПК?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>Проектор отклонил файл DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>Проектор не принял файл DBF (Bias).</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>Проектор не удалил файл DBF (Bias).</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>Данные Blend Gain пусты.
Очистить данные Blend Gain на ПК?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>Файл DBF, полученный из проектора, повреждён (%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>Файл Blend Bias пуст.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>Ошибка QTftp: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Тайм-аут команды</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>Проектор не ответил (%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Дождитесь окончания записи.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>Чтение завершено.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Ошибка программирования.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>Запись завершена.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1 не является адресом проектора</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>У %1 нет адреса файловой службы (последняя часть адреса равна 255)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>адрес файловой службы для %1 совпал бы с широковещательным адресом %2</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>имя файла не выбрано</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>не удаётся прочитать результат калибровки %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Не удаётся записать %1</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1 не закрыл затвор: команда отклонена или осталась без ответа.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1 не открыл затвор: команда отклонена или осталась без ответа.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>С ним ничего не было снято. Проверьте проектор и его сетевое подключение и повторите шаг.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Ошибка проектора</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>Ширина сведения «%1» для %2 не является числом</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1 устанавливает «%2» с %3 на %4, а не на %5 (ширина сведения %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>Ошибки сведения краёв</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>На проекторы ничего не отправлено. Выберите меньшую ширину сведения.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>Используйте проекторы одной модели</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Ошибка раскладки</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>Заполните раскладку</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>Нужно не менее двух проекторов</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>Ошибка метода</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>Выберите метод</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>Проекторы не поддерживают эту функцию</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>Сначала сбросьте мозаику и обновите выход HDMI</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>Разрешения проекторов различаются</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>Проектор выключен</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>Произвольная деформация не поддерживается</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>Ассистент камеры</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>Ошибка передачи</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Неизвестная команда</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP-адрес не указан</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Тайм-аут команды</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> Назад </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      Далее      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>Выберите функцию</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>Выравнивание по экрану</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>Согласование изображения</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>Деформация + зона сведения</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Деформация</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>Зона сведения</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>Применить результат калибровки</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>Автоматическая настройка геометрии под целевую область при многопроекторном показе.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>Настройка цветового тона, насыщенности, усиления и яркости с помощью камеры для единообразия цвета при многопроекторном показе.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>Автоматическая коррекция геометрии в фиксированной области при настройке наложения проекторов.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>Камера  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>Группа проекторов  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>Выход дисплея  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>Область интереса</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Удержание = автоповтор</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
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
        <translation>Порог </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>Порог изображения</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Порог радиуса</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Отступ круга</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>Начать сбор информации</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   Отмена   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>Режим настройки</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>Выбор узла</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Слева сверху</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Справа сверху</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Слева снизу</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Справа снизу</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>Посередине сверху</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>Посередине снизу</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>Настройки зоны сведения</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовый шаблон</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>Геометрический шаблон</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>Однотонный шаблон</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>Тестовый шаблон </translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Усиление красного</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>Мощность света </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Усиление зелёного</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>Цветовая температура</translation>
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
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Усиление синего</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       Начальное       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>Управление объективом  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        Фильтрация камеры    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   Точная настройка    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Ошибки сетевого подключения</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Проверьте следующий пункт</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Подключение проектора.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Сетевое подключение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>Смените камеру</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>Ошибка камеры — St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>Укажите рабочую камеру</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>Ошибка камеры — St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>Укажите доступную камеру</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Ошибка камеры</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>Ошибки соединения</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>Проверьте соединение</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Ошибка раскладки</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>Ошибка проектора</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Нас.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> Готово </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Сохранить файл сетки</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>Ошибки экспорта</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>Сетка %1 не экспортирована</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>Ошибка папки</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>Не удаётся создать папку калибровки</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>Заполните всю раскладку проекторами</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>Ошибка отображения</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>Выберите устройство отображения правильно</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>Ошибка функции</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>Выберите функцию</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>Выберите доступную камеру</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>Разместите в раскладке более одного проектора</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Автокалибровка</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>Выполнить калибровку?</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>Все настройки будут сброшены.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>Проекторы не поддерживают эту функцию.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>Ошибка мозаики</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>Сбросьте мозаику: нажмите кнопку «По умолчанию» рядом со списком функций</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>Убедитесь, что настройки подходят для калибровки</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>Больше одного выхода</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>Выходы дисплеев различаются</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>Проектор %1 из %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>Идёт проверка, подождите.</translation>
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
        <translation>Активно</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>Авто 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яркий</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>Потолок, спереди</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>Потолок, сзади</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Шахматное поле</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Кино</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Холодный</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Цветные полосы</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Прохладный</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>Настройка углов</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM (имит.)</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Детализация</translation>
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
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>Frame Packing</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Последовательность кадров</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>Свободная форма (OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>Спереди + сзади</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>Полный (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>Усиление и подъём</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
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
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>Трапеция</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Лампа</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограниченный</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>Ограниченный (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>Длиннофокусный</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>Ручное согласование цвета</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>Память 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>Память 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>Память 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Нейтральный</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>Другое, см. модель</translation>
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
        <translation>Подушка</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Сзади</translation>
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
        <translation>Красный</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>Короткофокусный</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Поменять местами</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Сверху/снизу</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>Объектив UST</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Пользовательское сопоставление</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>Угол стены</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Тёплый</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>Прогрев</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>Белый «полный»</translation>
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
        <translation>Сервис</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:Категория</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Имя функции</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP-команда</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>Сбросить настройки текущего режима изображения</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>Сбросить настройки цвета</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>Цветовой тон, насыщенность и усиление настраиваются в цветовом режиме «%1»: выберите его в пункте «%2».</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>Диапазон HDMI</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>Формат HDMI</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>Автошаблон</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Цвет. темп.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Гашение изображения</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>Все настройки текущего режима изображения будут сброшены. Продолжить?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>проектор %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>усиление красного в белом</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>усиление зелёного в белом</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>усиление синего в белом</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>одно из усилений белого</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>усиление красного</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>усиление зелёного</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>усиление синего</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>усиление голубого</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>усиление пурпурного</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>усиление жёлтого</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>усиление цвета</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>не ближе: прежние значения возвращены</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>коррекция не установилась</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>Насколько различаются проекторы (камера, до и после):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>Белый у проекторов различается сильнее, чем могут выровнять окна согласования усилений белого: мощность света более ярких, на этой странице, сближает их.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>Спад яркости камеры к краям её изображения измерен и исключён (до %1 % в измеренных областях).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>Спад яркости камеры к краям её изображения измерен: менее 0,5 % в измеренных областях.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>Спад яркости камеры к краям её изображения измерить не удалось: часть разницы может давать сама камера.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>окна согласования не могут устранить остаток</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1 не может устранить остаток в пределах своего окна согласования %2..%3 (%4: %5, %6: %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1 не может устранить остаток в пределах своих окон согласования (%2: %3 из %4..%5, %6: %7 из %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>Проверка цветов</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>Измерения камеры не соответствуют запросу (уровень выше 255 или другое число точек).
Проверьте камеру и начните заново.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>Камера не ответила: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>Камера не отвечает на свои измерения.
Проверьте камеру и её адрес и начните заново.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>Камера видит мало света от %1 в белом.
Проверьте, что его затвор открыт и он показывает свой видеовыход, и начните заново.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>Камера видит %1 в белом едва ярче, чем в чёрном.
Затемните помещение или увеличьте экспозицию камеры и начните заново.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>Камера так и не увидела, что %1 показывает запрошенный цвет.
Проверьте, что каждый видеовыход подаёт сигнал на свой проектор, и начните заново.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1 не принял возвращённую настройку цвета.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1 не принял настройку цвета (отказ или нет ответа).
Проверьте проектор и начните заново.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>Камера перегружалась на уровне 255: её свет снижен до %1 Гц, ISO %2.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>Камера перегружается на уровне 255 даже при минимальном свете.
Приглушите проекторы или отодвиньте камеру и начните заново.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>Изображение камеры перегружено на уровне 255 в областях проекторов.
Уменьшите экспозицию камеры и начните заново.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>Согласование цвета отменено: настройки цвета возвращены.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>Настройки цвета возвращены в прежнее состояние.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>Согласование цвета</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>Калибровка HSG: белый</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>Калибровка HSG: красный</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>Калибровка HSG: зелёный</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>Калибровка HSG: синий</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>Калибровка HSG: голубой</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>Калибровка HSG: пурпурный</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>Калибровка HSG: жёлтый</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>С камеры не поступают изображения.
Проверьте, что камера включена и передаёт изображения, и начните заново.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>Камера всё ещё видит область предыдущего проектора.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>Ошибка шума</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>Настройте порог так, чтобы уменьшить шум окружающего света, или выключите свет</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>Не удаётся записать результат по цвету для %1</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>цветовой шаг</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отказ</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Ошибки сетевого подключения</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>Эти проекторы приняли не все настройки цвета</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>Сведение краёв</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Маскирование</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>Пользовательский логотип</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Выбор входа</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>Ресинхронизация</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Гашение изображения</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовый шаблон</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Шахматное поле</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Сетка линий</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Верт. штрихи</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Гор. штрихи</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Цветные полосы</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>Сохранить файл журнала как</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Ошибка сохранения файла журнала!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>Пользовательский логотип</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>Исходное разрешение</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Записать в проектор</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Неизвестная команда</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP-адрес не указан</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Тайм-аут команды</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>Сохранить файл деформации</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>Файлы деформации (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>Просмотр файла деформации</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>Не удаётся открыть файл произвольной деформации.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>Открыть файл коррекции</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>Точки сетки DCT отсутствуют.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>не удалось открыть файл для записи.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>Файл не является проектом произвольной деформации.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>Файлы сетки (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Открыть файл сетки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>Не удалось сохранить проект деформации в файл:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>Проект деформации сохранён в файл:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>Сохранить файл сетки</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>Файлы сетки (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>Сетка сохранена в файл:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>Не удалось записать файл деформации: %1 (%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>Невозможно рассчитать деформацию: строки или столбцы сетки пересекаются или соприкасаются. Переместите контрольные точки в %1 (отсчёт от левого верхнего угла) так, чтобы этого не было; деформация не записана.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>Невозможно записать деформацию: она достигает (%1, %2), за пределами диапазона, который поддерживает проектор. Верните контрольные точки в %3 (отсчёт от левого верхнего угла) ближе к панели; деформация не записана.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>Файл сетки %1 смещает деформацию в (%2, %3), за пределы диапазона, который поддерживает проектор; файл не открыт.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>Редактор %1 не показывает деформацию: деформация не создана, на проектор ничего не отправлено. Сначала откройте или сбросьте деформацию.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>Выровнять выбранные сетки</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>Сбросить выбранные сетки</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>Симметрично по строкам</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>Симметрично по столбцам</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>Равномерно по строкам</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>Равномерно по столбцам</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Добавить вертикальную линию</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Добавить горизонтальную линию</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>Удалить вертикальную линию</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>Удалить горизонтальную линию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Файл не является файлом произвольной деформации.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время ожидания операции истекло</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Не удалось привязать сокет
Возможно, он уже занят или нужны права root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>В файле команд проектора нет команды «%1».</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Проектор не ответил на команду «%1».</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Убедитесь, что проектор включён и доступен, затем повторите попытку.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Проектор не знает команду «%1».</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>Не удалось отправить команду «%1»: у проектора нет адреса.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Проектор отклонил команду «%1».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Дождитесь, пока проектор покажет изображение и к нему не будет идти другая передача, затем повторите попытку.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>Не удалось создать файл деформации, ничего не отправлено.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>Ни одна команда приёма не подходит к настройке Smooth Picture проектора.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Передача остановлена.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>Проектор прислал недопустимый файл (%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>Запишите деформацию в память проектора, затем прочитайте её снова.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>Проверьте сетевое подключение к проектору, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>Не удалось прочитать файл %1 из проектора (%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>Не удалось отправить файл %1 в проектор (%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Считать из проекторов</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Записать в проекторы</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>Произвольная деформация записана в проектор.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>Не удалось записать произвольную деформацию.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>Произвольная деформация показана на проекторе.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>Не удалось показать произвольную деформацию.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>Произвольная деформация считана из проектора.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>Не удалось считать произвольную деформацию.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>Память произвольной деформации очищена.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>Не удалось очистить память произвольной деформации.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>Точка захвата показана на проекторе.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>Не удалось показать точку захвата.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>Не удалось записать произвольную деформацию в %1.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>Не удалось прочитать произвольную деформацию из %1.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>В %1 ничего не записано.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>Из %1 ничего не прочитано.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Не записано в %1: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Не прочитано из %1: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Пропущен %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>Не записано, так как передача остановлена: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>Не прочитано, так как передача остановлена: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Записано в проекторы: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Прочитано из проекторов: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>В представлении нет проекторов: ничего не записано.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>В представлении нет проекторов: ничего не прочитано.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>Не удалось показать произвольную деформацию на %1.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>Не удалось очистить память произвольной деформации %1.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>Не удалось показать точку захвата на %1.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Считать из проекторов</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Записать в проекторы</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>Управление произвольной деформацией</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Записать в проектор</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>Столбцы (2–33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>Строки (2–33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Симметрично</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>Режим привязки</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>Режим распределения</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>Сбросить сетку</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>Обновлять деформацию после изменения сглаживания</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Цвет узла</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>Цвет границы узла</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>Граница узла</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>Цвет выбранного узла</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Выбранный узел</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>Цвет границы выбранного узла</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>Граница выбранного</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG белого</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>Файл деформации</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>Открыть файл сетки</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>Сохранить сетку как</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>Шаг перемещения с клавиатуры</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Пиксель</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>Столбцы (%1–%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>Строки (%1–%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Плоский</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>Это разрешение может изменить существующую деформацию.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>Изменить?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>Файлы сетки (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>Пользовательская память %1 пуста.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Сведения об обновлении</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>Проектор сообщил о памяти %1, которой не существует.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Выбрать узел или линию.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Выберите проектор.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Выбрать все узлы.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>Не считано</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>короче заголовка</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>поля размера не читаются</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>класс %1 с %2 x %3 не является геометрией панели</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>контрольная сумма заголовка</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>контрольная сумма данных</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>больше любого файла сведения</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Не удалось создать проект</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Проект уже существует.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>Добавить проектор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>Сначала добавьте группу.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>Новое задание по расписанию</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>Изменить задание по расписанию</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>Выберите день.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2 здесь не существует: в эту ночь часы переводятся вперёд через это время. Выберите другое время или другую дату начала.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Резервное копирование настроек ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>для этого проектора неизвестны настройки, файл не записан</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>файл не записан</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>имя файла %1 не подходит</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>Для некоторых проекторов не создана резервная копия:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>Настройка сети</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Локальный IP-интерфейс</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>Использовать этот IP для подключения к целям</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>Макс. число искомых целей</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>Максимальное число искомых целей</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP-порт приёма</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP-порт передачи</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Введите порт от 1 до 65535</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>Интерфейс не найден</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Записать в проектор</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>Удалить этот проект?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Не удалось удалить проект.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>Считать настройки проектора</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- Резервное копирование настроек ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>для этого проектора неизвестны считываемые настройки</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>не сохранено в проекте (%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>Некоторые настройки не удалось считать в проект:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Группа уже существует.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Ошибка переименования</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>Изменить проектор</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>Имя проектора</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>Ошибка изменения</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Восстановление настроек ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>нет адреса</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>Эти файлы резервных копий созданы для другого проектора:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>Всё равно восстановить их?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>файл резервной копии не выбран</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1 не является файлом резервной копии</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>значения с управляющими символами отклонены: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>Некоторые проекторы восстановлены не полностью:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2 (создано для %3)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>Проект уже существует.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>Не удалось перезаписать проект.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>Обнаружить</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>Диапазон IP-адресов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Недопустимый IP-адрес.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>Недопустимый диапазон IP: второй адрес должен быть больше первого или равен ему.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>Настройки пользователя</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>Интервал опроса состояния</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>Файлы команд</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>Расположение журнала</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>Вести журнал</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Записать настройки в проектор</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- Восстановление настроек ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>не удалось прочитать проект (%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>значения с управляющими символами отклонены: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>Некоторые настройки не удалось записать в проекторы:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 не записано</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 не записано (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Записано:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>настройки (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>Передача DBF</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Не считано</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>Сведение краёв выкл.</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>Файл DBF повреждён (%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>Файл DBF не соответствует разрешению текущего проектора.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>Перед сохранением в файл DBF выполните получение DBF.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>Перед сохранением в файл DBF Bias выполните получение DBF Bias.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>Файл сведения для %1 нельзя отправить в %2: сначала выберите этот проектор.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>Перед операцией откройте файл DBF Blend.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>Перед операцией откройте файл DBF Bias.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>Считать группу</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Сведение краёв</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>Шаблон выравнивания</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>Положение проектора</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>Ширина сведения</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>Подъём уровня чёрного</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>Зона подъёма уровня чёрного</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>Верхний левый X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>Верхний левый Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>Верхний правый X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>Верхний правый Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>Нижний левый X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>Нижний левый Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>Нижний правый X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>Нижний правый Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>Начало сведения</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Равномерность</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>Усиление красного</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>Усиление зелёного</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>Усиление синего</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>Пользовательское сопоставление</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>Передача файла</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>Усиление сведения</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>Смещение сведения</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>Отправка DBF (Gain)</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>Получение DBF (Gain)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Удалить DBF (Gain)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>Открыть файл DBF (Gain)</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>Сохранить DBF (Gain) как</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>Отправка DBF (Bias)</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>Получение DBF (Bias)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Удалить DBF (Bias)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>Открыть файл DBF (Bias)</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>Сохранить DBF (Bias) как</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S-кривая</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Цвет. темп.</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>Мощность света</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>Файлы DBF (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>Файлы DBF Bias (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>Записать файл DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>Отправить файл DBF (Gain) в проектор?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>Записать файл DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>Отправить файл DBF (Bias) в проектор?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>Удалить файл DBF (Gain)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>Удалить файл DBF (Gain) в проекторе?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>Удалить файл DBF (Bias)</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>Удалить файл DBF (Bias) в проекторе?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>Сохранить файл DBF</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>Сохранить файл DBF (Bias)</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Чтение с проекторов</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: нет ответа в течение %2 с</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: не подключён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>«%1» (команда %2 из %3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: соединение закрыто до ответа на %2</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: нет ответа на %2</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>Чтение группы: %1 не прочитан</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>Эти проекторы не прочитаны:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>Сбой инициализации</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>Вентилятор заблокирован (ошибка вращения)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>Ошибка скорости вентилятора (слишком высокая или низкая)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>Сбой связи</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>Нет ошибок</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Форматтер/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>Сбой DAD</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>Сбой PMD</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>Сбой последовательности</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>Ресурс исчерпан</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>Сбой зажигания</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>Напряжение (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>Сбой датчика цвета</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>Датчик цвета не подключён</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>Системный вентилятор (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>Вентилятор (17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Цветовое колесо</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>Люминофорное колесо</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>Ошибка вращения</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>Сбой чтения</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>Сбой проверки среды</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>Датчик температуры</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>Датчик температуры на входе воздуха</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>Датчик температуры DMD</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>Датчик температуры на входе воздуха 2</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>Ошибка инициализации (или не обнаружено)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Низкая температура</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Крышка</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Открыта дверца</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>Тепловой разрыв</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>Темп. состояние 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>Темп. состояние 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>Темп. состояние 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>Темп. состояние 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>Сработал тепловой разрыв</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>Системная EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>Сбой чтения/записи</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>Ошибка контрольной суммы</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>Хост-MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>Хост-MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>Сбой порта 0</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>Сбой порта 1</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>Сбой порта 2</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>Сбой порта 3</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>Масштабатор</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>Сбой загрузки OSD</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>Цифровой приёмник</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>АЦП-декодер</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>Передатчик TMDS</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>Расширение GPIO</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>Микросхема деформации</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>Драйвер вентилятора</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Плата двигателей</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>Системный вид</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>Плата RJ45</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>Датчик давления</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G-датчик</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>Лазерный блок</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>Лазерный диод</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Водяной насос</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>Скорость слишком низкая</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>Скорость слишком высокая</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU (MCU режима ожидания)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>Сбой I2C</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>Подготовка экспорта</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Считать из проекторов</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Записать в проекторы</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>Его активная деформация неизвестна: это не произвольная деформация.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>Его активная деформация — %1, а не произвольная деформация.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>Настройте раскладку (Раскладка -&gt; Правка)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>Для этой функции требуется работа с экранным меню.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Сохранить изменения в проекторе перед выходом?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>Сбор параметров калибровки</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>Проверьте и измените эти параметры</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>Пороговое значение</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>Порог радиуса</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>Отступ круга</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>Проверка 3 x 3: %1: нет изображения с камеры.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>Проверка 3 x 3: %1: найдено %2 точек в %3 полных рядах; ожидалось 9 точек в 3 рядах.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>Проверка верификации: %1: нет изображения с камеры.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>Проверка верификации: %1: оценка 3 x 3 не дала параметров обнаружения.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>Проверка верификации: %1: в проверочном шаблоне найдено фигур: %2; ожидалось не менее 30.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>Проверка верификации: %1: в проверочном шаблоне найдено точек: %2; ожидалось не менее 90.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>Проверка верификации: %1: нет оценки 3 x 3, по которой можно упорядочить точки.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>Проверка верификации: %1: найденные точки (%2) не удалось упорядочить.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>Ошибка камеры - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>Измените пороговое значение и параметры камеры.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>Сбор параметров</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>Проверка шаблона %1: %2: нет изображения с камеры.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>Проверка шаблона %1: %2: нет оценки 3 x 3, по которой можно найти его точки.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>Фильтрация точек</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>Проверка шаблона %1: %2: найдено точек: %3; ожидалось не менее 90.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>Проверка шаблона %1: %2: жёлтой опорной точки нет среди %3 найденных точек.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>Проверка шаблона %1: %2: %3 из %4 найденных точек ложатся на сетку; ожидалось не менее 150.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - карта TP%2 готова</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Точечные шаблоны %1 не согласуются: шаблон %2 отстоит от остальных на %3 пикс. камеры.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>Точечные шаблоны %1 не согласуются между собой.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>На проекторы ничего не отправлено. Не двигайте камеру и экран, проверьте пороговое значение и выполните проверку снова.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>Проверка объединения: %1: нет точек вокруг угловых ячеек объединённой сетки.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>Ошибка камеры - объединение точек</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>Проверка объединения: %1: шаблон %2 отстоит от остальных на %3 пикс. камеры.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>Проверка объединения: %1: четыре шаблона не согласуются.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>Проверка объединения: %1: по найденным точкам не удалось вычислить карты.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>Ошибка объединения</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>Проверка сопоставления: %1: %2 из %3 целевых узлов лежат на его найденных точках.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>Проверка сопоставления: %1: %2 из %3 целевых узлов лежат на его точках; сведение, %4 пикс., шире самого узкого перекрытия, %5 пикс.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>Проверка сопоставления: %1: его целевая область не сопоставлена.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>Проверка таблиц деформации: %1: по его узлам не удалось вычислить таблицы деформации.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>Проверка файла деформации: %1: не удалось записать его файл деформации.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>Не удаётся записать файл деформации</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>Проверьте следующие пункты.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Проекторы</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>Положение камеры</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>Выбор входов</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>Проверка ячеек сведения: %1 не находится ни в одной ячейке раскладки %2 x %3.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>Проверка ячеек сведения: %1 из %2 проекторов находятся в ячейке раскладки %3 x %4.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>Проверка мозаики: карты есть у %1 из %2 проекторов; стене нужно два.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>Проверка перекрытия: %1 и %2 не перекрываются (0 пикс., 0 %); для сведения нужно перекрытие не менее %3 пикс. (%4 %).</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>Проверка перекрытия: %1 и %2 перекрываются на %3 пикс. (%4 %); для сведения нужно не менее %5 пикс. (%6 %).</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>Проверка наложения: карты есть у %1 из %2 проекторов.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>Проверка наложения: нет области, которую покрывают все %1 проектора.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>Не удаётся достичь целевого положения</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>Не удаётся достичь целевого положения</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1 частично выходит за пределы изображения камеры: его изображение заходит примерно на %2 пикселей камеры за левый край (%3 % его не видно).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1 частично выходит за пределы изображения камеры: его изображение заходит примерно на %2 пикселей камеры за верхний край (%3 % его не видно).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1 частично выходит за пределы изображения камеры: его изображение заходит примерно на %2 пикселей камеры за правый край (%3 % его не видно).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1 частично выходит за пределы изображения камеры: его изображение заходит примерно на %2 пикселей камеры за нижний край (%3 % его не видно).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>Часть, которую камера не видит, не измеряется. Поверните камеру или сдвиньте объектив, чтобы камера видела всё изображение, и проверьте снова или продолжите кнопкой «Далее».</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Выбор входа</translation>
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
        <translation>Гашение изображения</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовый шаблон</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Шахматное поле</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Сетка линий</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Верт. штрихи</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Гор. штрихи</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Цветные полосы</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>Выбор входа</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Сведения об обновлении</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>Редактор раскладки</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>Файл содержит нечитаемые данные.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>должно быть не больше</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Не удалось сохранить
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>Перетащите каждый проектор из списка в ячейку раскладки.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Блокировка объектива</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>Управление объективом</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>Удержание = автоповтор</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Центрировать объектив</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>Сдвинуть объектив вверх</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>Сдвинуть объектив вниз</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>Сдвинуть объектив влево</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>Сдвинуть объектив вправо</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить зум</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить зум</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>Фокус ближе</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>Фокус дальше</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>Точно сдвинуть объектив вверх</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>Точно сдвинуть объектив вниз</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>Точно сдвинуть объектив влево</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>Точно сдвинуть объектив вправо</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>Точно увеличить зум</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>Точно уменьшить зум</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>Точно сместить фокус ближе</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>Точно сместить фокус дальше</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>Остановить объектив</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>Блокировка объектива</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>Память 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>Память 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>Память 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>Память 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>Память 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>Память 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>Память 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>Память 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>Память 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>Память 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>Память объектива</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>Тип объектива</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>Не UST</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>Перед выполнением снимите опорный кронштейн</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>Центрировать объектив</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>Выполнить центрирование объектива?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 отказался загрузить память объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 не ответил на загрузку памяти объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 отказался сохранить в память объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 не ответил на сохранение в память объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 отказался очистить память объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>Проектор %1 не ответил на очистку памяти объектива «%2».</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>Проектор %1 отклонил команду памяти объектива.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>Проектор %1 не ответил на команду памяти объектива.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Убедитесь, что проектор включён и доступен, затем повторите попытку.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>Память, в которой нет положения объектива, загрузить нельзя.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>Установите объектив в нужное положение и сначала нажмите «Сохранить» или выберите другую память.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Память %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>не растровое изображение</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>заголовок обрезан</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>неподдерживаемый информационный заголовок</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>неверные размеры</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>данные пикселей за пределами файла</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>неподдерживаемая глубина цвета %1 бит</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>не удаётся прочитать данные пикселей</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>не удаётся прочитать изображение</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>изображение слишком велико</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>не удаётся декодировать изображение</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>преобразованный логотип слишком велик</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>не удаётся скопировать изображение</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>не удаётся записать файл логотипа</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>ошибка загрузки BMP</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>Сведение краёв</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>Согласование цвета</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Маскирование</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Обновить состояние</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Сведение</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Деформация</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>Произвольная деформация</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Онлайн-обновление</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>Проекторы</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Список проекторов</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>Локальный IP-интерфейс</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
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
        <translation>Отладка TCP</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>Открыть папку конфигурации</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>Часы света 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>Часы света 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>Часы фильтра</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Правка маски</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>Проект сохранён.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Проверка всех</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>Расписание включено.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>Включить этот проектор?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>Выключить этот проектор?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>После нажатия [OK] дождитесь обновления состояния.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>Включение:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>Выключение:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>Нет ответа@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>Включить все проекторы этой группы?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>Выключить все проекторы этой группы?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- Включение группы ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- Выключение группы ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>команд выполнено!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> Информация экспортирована!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>Ошибка сохранения файла журнала!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>Файл не является проектом Beamdesk.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>Проект сохранён в файл:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>Обновить все состояния</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>Присылайте нам замечания, предложения и отзывы &lt;br&gt;о том, как сделать наши продукты лучше для клиентов.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>Поиск целей       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>Поиск отменён. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>Найдена цель: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>Обновить все состояния</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>Нет ответа UDP!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- Проверка состояния ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>Не удалось сохранить проект в файл:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>Сервер обновлений не настроен, поэтому Beamdesk не может проверить наличие новой версии.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>Ничего не загружено и не изменено.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>Отменить обновление</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>Отменить последнее обновление файлов подключаемых модулей</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- Расписание %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Открыть файл проекта Beamdesk</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>Ссылка: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>Отмена обновления файлов</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>Нет файлов для отмены.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>Отменить обновление файлов</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>Удалить обновлённые файлы?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>Не удаётся открыть файл, проверьте права доступа</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Обновить файлы</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>Обновление завершено. Необходимо перезапустить приложение.
Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Не удалось перезапустить Beamdesk. Запустите его вручную.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Убедитесь, что вы выходите из Roruz Uviruv.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>Сохранить изменения в проекторе перед выходом?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>Идёт обновление...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1 не сохранён: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>Ошибка разбора файла JSON.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Проверить обновление файлов</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>Обновление файлов не требуется</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>Доступно обновление файлов. Продолжить?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Обновление %1</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>Не удаётся сохранить %1, проверьте права доступа</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Ошибки SSL</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Произошла одна или несколько ошибок SSL:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>Не удаётся загрузить калибровку: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>Не удаётся показать справку.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>Эти проекторы не ответили на запрос состояния перед командой:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>Команда всё равно была им отправлена; проверьте, что они подключены и на них подано питание.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>Эти проекторы сообщают об ошибке и не были переключены:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>Проект %1 нельзя сохранить: %2. Изменения сохраняются, пока вы не сохраните проект под другим именем (Сохранить как).</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>Проект только для чтения</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>В файл проекта
%1
нельзя записать: %2.

Изменения не будут в нём сохранены. Сохраните проект под другим именем, чтобы сохранить их, или продолжайте работу с проектом только для чтения.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>Продолжить только для чтения</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>в файл нельзя записать</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>Изменения проекта %1 не удалось сохранить в его файле (%2).

Сохранить их как проект с другим именем?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (несохранённые изменения)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Код состояния</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>У этих проекторов нет входа «%1», и они не были переключены:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Считать из проекторов</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Записать в проекторы</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>Маска записывается в память %1 проектора %2.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Маскирование</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>Для проектора %1 выбрана память «Выкл.»: маска не записывается, его маскирование выключается.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>Не удалось переключить проектор %1 на память «Выкл.»: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>Для %1 выбрана память «Выкл.»: туда маска не записывается, их маскирование выключается.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>передача прервана</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>Не записано в %1: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>Не удалось записать маску в память %1 проектора %2:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>Не прочитано из %1: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>Для проектора %1 выбрана память «Выкл.»: в ней нет маски, ничего не читается. Сначала выберите память, которую нужно прочитать.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>Маска прочитана из памяти %1 проектора %2.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>Не удалось прочитать маску из памяти %1 проектора %2:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>Записано в проекторы: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>Прочитано из проекторов: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>Для %1 выбрана память «Выкл.»: в ней нет маски, оттуда ничего не читается.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>вид маскирования его не показывает</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>Несколько видов</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>Считать из проекторов</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>Записать в проекторы</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Отменить действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Повторить действие</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Изменить точки</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Точная настройка</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Точная настройка выбора</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>Вырезать выбранное изображение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>Копировать выбранное изображение</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Сменить изображение</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Выровнять по горизонтали</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Выровнять выбранные точки по горизонтали</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Выровнять по вертикали</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Выровнять выбранные точки по вертикали</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Копировать вид</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>Вставить вид</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>Повернуть вид вправо на 90°</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>Повернуть вид влево на 90°</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>Вставить вид (зеркально по горизонтали)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>Вставить вид (зеркально по вертикали)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>Повернуть вид</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Импорт растрового файла</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Растровые файлы (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>Правка маски</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>Этот проект маскирования создан для другого размера панели; панель проектора — %1 x %2.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>В проекте маскирования указан несуществующий цвет края.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>Край проекта маскирования содержит более %1 контрольных точек.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>Растровое изображение проекта маскирования больше панели проектора.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>Не удаётся открыть файл проекта.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>Файл не является проектом маскирования.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>Не удаётся сохранить файл проекта %1: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>Не удаётся экспортировать маскированное изображение в %1: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Маскирование</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>не удалось создать файлы маски</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>не удалось загрузить файл проектора</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>проектор отклонил «%1» (%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>в проекте нет маски для этой памяти</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>Изменить точки</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>Точная настройка</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>Точная настройка выбора</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>Копировать выбранный элемент</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Сменить изображение</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Выровнять по горизонтали</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>Выровнять выбранные точки по горизонтали</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Выровнять по вертикали</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>Выровнять выбранные точки по вертикали</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>Отменить действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>Повторить действие</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>Ошибка сервисного IP</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время ожидания операции истекло</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>Не удалось привязать сокет</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Возможно, он уже занят или нужны права root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Неизвестная команда</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP-адрес не указан</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>Тайм-аут команды</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>Линейная маска</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Край</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Естественная</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Безье</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>Растровая маска</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>Центральное положение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>По разрешению проектора</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>Управление маскированием</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Записать в проектор</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>Удалить маску из проектора</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>Просмотр узла</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>Файл маскирования</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>Экспорт во внешнее растровое изображение</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>Сбросить маскирование</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>Импорт растрового файла</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>Растровые файлы (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>Файл не является читаемым изображением.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>Файлы проектов (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Сохранить файл проекта</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>Экспорт растрового файла</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>Входной файл BMP должен быть монохромным</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>Маска нарисована, когда для памяти выбрано «Выкл.»: ни одна память её не хранит.
Сохранить её как маску «%1»? (Нет: она будет отброшена, и «%1» покажет свою маску.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>Закрепить маску на месте</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>Идёт обновление...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>Не удалось разобрать файл JSON.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>Предложенное обновление нельзя использовать: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>Проверить обновление файлов</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>Доступно обновление программы. Продолжить?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>Загруженный файл %1 не сохранён: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>Не удаётся распаковать установочный пакет %1: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>Программа обновления закроет приложение для установки.
Продолжить сейчас?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>Обновить файлы</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>Произошла одна или несколько ошибок SSL:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>Ошибки SSL</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Обновление %1</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>Размер: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    Размер: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>Не удаётся получить локальный путь для загрузки</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>Не удаётся записать в локальную папку</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>Не удаётся запустить установочный пакет</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>Загруженный файл удалён.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>Не удалось удалить загруженный файл %1: не распаковывайте его.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>Параметры отображения</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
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
        <translation>Положение</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда вкл.</translation>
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
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>Настройка проектора</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>Режим проекции</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>Спереди, стол</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>Спереди, потолок</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>Сзади, стол</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>Сзади, потолок</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>Автовыбор источника</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>Автовключение</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Формат экрана</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>Датчик ДУ</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>Параметры PIP</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>Вход PIP</translation>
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
        <translation>Компонентный BNC</translation>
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
        <translation>Новый элемент</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>Положение PIP</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>Формат 3D</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Сверху и снизу</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>Последовательность кадров</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>Смена глаз</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>Время затемнения</translation>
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
        <translation>Задержка синхронизации</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>Опорная синхронизация</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>Условия охлаждения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>Свободный наклон</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>Высокогорный режим</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Вход воздуха</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>Темп. 1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>Темп. 2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>Темп. 3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>Темп. 4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>Обороты водяного насоса</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Настройка сети</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>Питание в режиме ожидания</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Режим сети</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Изменение сетевой конфигурации может прервать соединение; выполните обнаружение проектора заново.&lt;/p&gt;&lt;p&gt;Некоторым системам может потребоваться перезапуск.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Пользовательский логотип</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>Логотип при запуске</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>Записать в проектор</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>Управление командами проектора</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>Все настройки проектора будут сброшены к заводским значениям.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>Применить настройки сети</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>«%1» — недопустимый адрес: нужны четыре числа от 0 до 255, разделённые точками.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>«%1» — недопустимая маска подсети: её биты должны состоять из единиц, за которыми следуют только нули.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>Сетевая конфигурация изменена.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>Нажмите [OK], чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>Нажмите [Отмена], чтобы отменить изменения.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>Идёт передача...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>Дождитесь окончания записи.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время ожидания операции истекло</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>Не удалось привязать сокет
Возможно, он уже занят или нужны права root</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>Начать программирование</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>Программирование завершено.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>Проектор не сообщил допустимый адрес для загрузки логотипа (%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>Проектор отклонил режим отправки логотипа.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>Проектор отказался записать логотип.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>Отправка DBF не поддерживается. (Проверьте CSV)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>Ошибка программирования.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>Проектор отклонил режим отправки DBF.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>Сбой. Проектор не поддерживается.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>Сбой подключения USB, проверьте кабель USB</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>Сбой связи по USB, проверьте настройки проектора</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>Контроллер не перешёл в загрузчик.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>Не удалось стереть сектор %1.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>Контроллер остался занят после стирания сектора %1.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>Стирание...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>Контроллер отклонил диапазон программирования.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>Сбой программирования на байте %1.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>Проверка не пройдена: контрольная сумма контроллера отличается от контрольной суммы логотипа.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>Проверено, OK!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>Проектор будет отключён через 2 минуты.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>Максимальный размер файла</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>Неверный формат файла (нужен файл BMP)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>Размер изображения должен быть %1 x %2</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Файлы изображений (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Файлы изображений (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>ошибка загрузки BMP</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>Записать логотип</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>Записать пользовательский логотип в проектор?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>Эта модель не поддерживается.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>Проектор не включил режим USB.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>Файл логотипа отсутствует или повреждён. Откройте логотип снова.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>Удалить логотип</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>Удалить пользовательский логотип проектора?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>Логотип имеет размер %1 x %2 пикселей, собственное разрешение проектора — %3 x %4: проектор может показать его не на весь экран.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>Не удалось подготовить логотип %1 для проектора: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>Откройте другое изображение или освободите место в %1 и повторите попытку.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>Файл логотипа %1 больше не читается.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>Откройте логотип снова, затем запишите его в проектор.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>Убедитесь, что проектор включён и доступен, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>Запишите логотип снова. Если снова не удастся, выключите и включите проектор и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>Проектор не ответил на команду удаления.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>Убедитесь, что проектор включён и доступен, затем удалите логотип снова.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>Проектор не принял файл вовремя. Проверьте сетевое подключение к проектору, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>Закройте программу, которая использует порт передачи файлов, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>Не удалось прочитать файл логотипа. Откройте логотип снова, затем запишите его в проектор.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>Проверьте сетевое подключение к проектору, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Проектор отклонил файл. Откройте логотип, который проектор принимает (точечный рисунок в его собственном разрешении), затем запишите его снова.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>Запишите логотип снова; если снова не удастся, выключите и включите проектор.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>В файле команд проектора нет команды «%1», нужной для загрузки логотипа.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>Обновите файлы команд (Config, OTA) или запишите логотип программой производителя проектора.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>В файле команд проектора нет запроса «%1», поэтому адрес для загрузки неизвестен.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>Обновите файлы команд (Config, OTA), затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>Не удалось записать пользовательский логотип в %1.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Проектор не ответил на команду «%1».</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>Проверьте сетевые настройки проектора, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>Дождитесь, пока к проектору не будет идти другая передача и он покажет изображение, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>Откройте логотип, который проектор принимает (точечный рисунок в его собственном разрешении), затем запишите его снова.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>Дождитесь окончания передачи файла сведения на проектор, затем запишите логотип снова.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>Пользовательский логотип записан в %1.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>Проектор %1 не вышел из режима USB.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>Выключите и снова включите проектор, прежде чем использовать его дальше.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>Проектор отказался включить режим USB.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>Пользовательский логотип записан в %1 через USB.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>Проектор %1 отказался удалить свой пользовательский логотип.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>Пользовательский логотип %1 удалён.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>Размер файла %1: %2.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>Ограничение относится к изображению, преобразованному для проектора:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 пикселей по 16 бит на пиксель занимают %3.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Файлы изображений (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>Считать из проектора</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>Режим изображения</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>Высокая яркость</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>Цвет. темп.</translation>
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
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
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
        <translation>S-кривая</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>Динамический чёрный</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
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
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>Гашение изображения</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>Таймер отключения света</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>Баланс входа</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Сохранить настройки как</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>Ошибка сохранения файла настроек!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>Не удаётся открыть файл проекта %1: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>Файл проекта %1 не является корректным XML (%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>Файл проекта %1 не является корректным XML (строка %2, столбец %3: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>Данные проекта для %1 нельзя записать в XML (%2); файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>«%1» — недопустимое имя проекта.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>Папка проекта не задана.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>Не удаётся скопировать список проекторов в %1.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>Файл проекта не задан.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Не удаётся удалить %1.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>Не удаётся удалить папку %1.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>Не удаётся удалить файл %1.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>Настройка категории «%1» не имеет имени и не может быть сохранена.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>в его папке %1 нельзя создавать новые файлы (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Создать в</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>Проект уже существует.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>Имя группы не должно быть пустым.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>Имена не должны содержать запятую или перевод строки.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>Имя «Found» зарезервировано для обнаруженных проекторов.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Недопустимый IP-адрес.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>Такой IP-адрес уже существует.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>Имена не должны содержать управляющие символы.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Обнаружить</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>Изменить раскладку</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>Удалить проектор</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентифицировать</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Добавить проектор</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>Изменить проектор</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>Считать настройки проектора</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>Считать настройки группы</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>Записать настройки проектора</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>Записать настройки группы</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>Идёт обнаружение...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>Файл не удалось прочитать при открытии, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>Не удалось сохранить
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>НЕ будет сохранено в этой группе!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>Группа уже существует.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Ошибка переименования</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>Нужна хотя бы одна группа.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>Удалить группу «%1»?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>Удалить проектор «%1»?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>Операция пропущена: все проекторы не в сети или в режиме ожидания</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>Проектор не в сети или в режиме ожидания.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>Записать настройки в проектор</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>Следующий шаг: щёлкните проектор в группе, чтобы работать с ним на странице «Настройка».</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>Следующий шаг: перетащите проекторы из «Found» в группу. Чтобы создать группу, щёлкните «Found» правой кнопкой и выберите «Добавить группу».</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>Проекторы пока не найдены: проверьте сетевую карту в углу ленты («Локальный IP-интерфейс»); Beamdesk снова начнёт поиск, как только она будет изменена.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>Список проекторов</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>Группы и проекторы добавляются, изменяются и удаляются на странице «Управление».</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>Просмотр деформации</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Выравнивание деформации</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>Вы ещё не выполняли калибровку</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>Ошибки сетевого подключения</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>Проверьте следующий пункт</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>Подключение проектора.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>Сетевое подключение</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>Сохранённая раскладка дисплеев недопустима</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>Ошибки калибровки</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>Невозможно отправить файл деформации</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>Не удалось записать файлы результатов %1</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>Проект не принял результат %1</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>Не удалось сохранить результат сведения для %1</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>Ошибки проекторов</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>Проектор в состоянии «выключен».</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>Вы ещё не выполняли калибровку.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>Нажмите, чтобы включить/выключить</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Добавить задание</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>Задание по расписанию</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>Частота / Каждые</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>Изм. / Удал.</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>Текущее состояние</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>Удалить задание по расписанию</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>Удалить это задание по расписанию?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>Операция завершена</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>Ни одна программа на этом компьютере не может показать %1.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Документ %1 отсутствует.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1 уже запущен!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>проектор не принял маску</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>маска в памяти %1</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>сохранённая в проекте деформация не подходит к панели этого проектора</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>в командах проектора нет адреса сетевой службы</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>проектор отклонил &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>проектор не сообщил адрес своей файловой службы (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>нет ответа на &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>проектор не принял файл деформации</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>пользовательская деформация в памяти %1</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Прогрев</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>Проецирование</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовый шаблон</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>Сведения об обновлении</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>Шахматное поле</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>Сетка линий</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>Верт. штрихи</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>Гор. штрихи</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>Цветные полосы</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>нет соединения</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>Без ответа: %1 из %2 команд</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>Сбой: %1 из %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>у записи нет имени</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>запись «%1» содержит абсолютный путь</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>запись «%1» выходит за пределы своей папки</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>запись «%1» является ссылкой</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>это не читаемый ZIP-архив</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>архив пуст</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>после распаковки %1 байт, больше свободного места в %2</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>не удалось распаковать в %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>«%1» оказался вне %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>сервер ответил %1 %2 для %3</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>без состояния</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 не является адресом https</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>указанный в списке размер не является числом байт</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>указанный в списке SHA-256 не состоит из 64 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>загрузка прервана (%1 из %2 байт)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>его размер %1 байт, а в списке указано %2</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>его SHA-256 отличается от указанного в списке</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>сервер не сообщил длину для проверки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>«%1» не является простым именем файла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>«%1» не является адресом https</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>Просмотр деформации</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>Выравнивание деформации</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: в проекте не сохранена память произвольной деформации, ничего не считано.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: в проекте не сохранена память произвольной деформации, ничего не записано.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: проектор не использует память произвольной деформации, ничего не считано.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: произвольная деформация не считана.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: произвольная деформация не записана.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>Остановлено: произвольная деформация не считана из 1 проектора.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>Остановлено: произвольная деформация не записана в 1 проектор.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>Остановлено: произвольная деформация не считана из проекторов (%1).</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>Остановлено: произвольная деформация не записана в проекторы (%1).</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: у проектора нет памяти произвольной деформации, ничего не считано.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: у проектора нет памяти произвольной деформации, ничего не записано.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>У проектора нет адреса.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>В файле команд проектора нет команды «%1».</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>Проектор не знает команду «%1».</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>Проектор отклонил команду «%1».</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>Дождитесь, пока проектор покажет изображение и к нему не будет идти другая передача, затем повторите попытку.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>Проектор не ответил на команду «%1».</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>Его редактор тем временем был закрыт.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>Убедитесь, что проектор включён и доступен, затем повторите попытку.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>Проектор не сообщил допустимый адрес для передачи (%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>Проверьте сетевые настройки проектора, затем повторите попытку.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>В проекте для него не выбрана память произвольной деформации.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>Проектор не использует память произвольной деформации.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>Для него не выбрана память произвольной деформации.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>Проектор не завершил передачу вовремя.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>Проектор не ответил на команду «%1» вовремя.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>У проектора нет памяти произвольной деформации.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>Не удалось вернуть его сетевой режим, возможно, он всё ещё в сервисном режиме: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>Вид его не показывает, поэтому его искажение не удалось записать.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>Файл не является файлом произвольной деформации.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>Сочетания клавиш произвольной деформации:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>Переместить узел или линию на %1 пиксель.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>Переместить узел или линию на %2 пикселей.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>Переместить узел или линию на %3 пиксель.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>Выбрать узел или линию.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>Выберите проектор.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>Выбрать все узлы.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>Щелчком мыши выберите область интереса:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>IP-адрес мобильного устройства  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>IP-адрес ПК</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP-имя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>Быстрый расчёт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>Добавить проектор</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>Недопустимый IP-адрес.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>Настроить мозаику
автоматически?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
