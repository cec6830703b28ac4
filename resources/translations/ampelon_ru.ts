<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>Export Options</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>&amp;Pages from:</source>
        <translation>&amp;Страницы с:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;по:</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Разрешение:</translation>
    </message>
    <message>
        <source>dots per inch</source>
        <translation>точек на дюйм</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Качество JPEG:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспортировать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Ampelon Help</source>
        <translation>Справка Ampelon</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Zoom to fit</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>Show the whole page</source>
        <translation>Показать страницу целиком</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Show the page as wide as the window</source>
        <translation>Показать страницу по ширине окна</translation>
    </message>
    <message>
        <source>Show the page at its real size</source>
        <translation>Показать страницу в натуральную величину</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>First page (Home)</source>
        <translation>Первая страница (Home)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation>Предыдущая страница (Page Up)</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation>Следующая страница (Page Down)</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Last page (End)</source>
        <translation>Последняя страница (End)</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Закрыть просмотр</translation>
    </message>
    <message>
        <source>Close the preview (Esc)</source>
        <translation>Закрыть предварительный просмотр (Esc)</translation>
    </message>
    <message>
        <source>Page(s)</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation>Выбор применения</translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation>Выберите один из вариантов:</translation>
    </message>
    <message>
        <source>Fan Application Energy Analysis</source>
        <translation>Энергетический анализ вентиляторной установки</translation>
    </message>
    <message>
        <source>Pump Application Energy Analysis</source>
        <translation>Энергетический анализ насосной установки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Ampelon®</source>
        <translation>О программе Ampelon®</translation>
    </message>
    <message>
        <source>© Velmora. All rights reserved.</source>
        <translation>© Velmora. Все права защищены.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Click here to visit our website</source>
        <translation>Нажмите, чтобы перейти на наш веб-сайт</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>Maximum size 250 x 100 pixels</source>
        <translation>Наибольший размер 250 × 100 пикселей</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation>Выбрать файл рисунка</translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation>&amp;Выбрать файл</translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation>Нажмите для отмены</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>APF pictures</source>
        <translation>Рисунки APF</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Рисунки PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Рисунки JPEG</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Enhanced metafiles</source>
        <translation>Расширенные метафайлы</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Метафайлы</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все рисунки</translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>E-mail Report</source>
        <translation>Отправка отчета по электронной почте</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Select Report File  Attachment:</source>
        <translation>Формат вложенного отчета:</translation>
    </message>
    <message>
        <source>PDF Format</source>
        <translation>Формат PDF</translation>
    </message>
    <message>
        <source>TXT Format</source>
        <translation>Формат TXT</translation>
    </message>
    <message>
        <source>RTF Format</source>
        <translation>Формат RTF</translation>
    </message>
    <message>
        <source>XLS Format</source>
        <translation>Формат XLS</translation>
    </message>
    <message>
        <source>GIF Format</source>
        <translation>Формат GIF</translation>
    </message>
    <message>
        <source>BMP Format</source>
        <translation>Формат BMP</translation>
    </message>
    <message>
        <source>EMF Format</source>
        <translation>Формат EMF</translation>
    </message>
    <message>
        <source>WMF Format</source>
        <translation>Формат WMF</translation>
    </message>
    <message>
        <source>JPG Format</source>
        <translation>Формат JPG</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Go back to previous screen</source>
        <translation>Вернуться к предыдущему окну</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Generate Email</source>
        <translation>Создать электронное письмо</translation>
    </message>
    <message>
        <source>Create e-mail</source>
        <translation>Создать письмо</translation>
    </message>
</context>
<context>
    <name>TEngForm</name>
    <message>
        <source>Program setup overview</source>
        <translation>Обзор настроек программы</translation>
    </message>
    <message>
        <source>Current Program Setup</source>
        <translation>Текущие настройки программы</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Валюта:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Мощность:</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Анализ для вентилятора</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Давление:</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Расход:</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Анализ для насоса</translation>
    </message>
    <message>
        <source>Show this overview before start of a new analysis.</source>
        <translation>Показывать этот обзор перед началом нового анализа.</translation>
    </message>
    <message>
        <source>Change setup</source>
        <translation>Изменить настройки</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчета</translation>
    </message>
    <message>
        <source>Select format and press continue.</source>
        <translation>Выберите формат и нажмите «Продолжить».</translation>
    </message>
    <message>
        <source>PDF File (Adobe Acrobat Reader)</source>
        <translation>Файл PDF (Adobe Acrobat Reader)</translation>
    </message>
    <message>
        <source>RTF File (MS-Word)</source>
        <translation>Файл RTF (MS Word)</translation>
    </message>
    <message>
        <source>XLS File (MS-Excel)</source>
        <translation>Файл XLS (MS Excel)</translation>
    </message>
    <message>
        <source>Includes charts</source>
        <translation>С графиками</translation>
    </message>
    <message>
        <source>Text File (Notepad, MS-Word)</source>
        <translation>Текстовый файл (Блокнот, MS Word)</translation>
    </message>
    <message>
        <source>GIF File (Graphics Program)</source>
        <translation>Файл GIF (графический редактор)</translation>
    </message>
    <message>
        <source>BMP File (Graphics Program)</source>
        <translation>Файл BMP (графический редактор)</translation>
    </message>
    <message>
        <source>EMF File (Graphics Program)</source>
        <translation>Файл EMF (графический редактор)</translation>
    </message>
    <message>
        <source>WMF File (Graphics Program)</source>
        <translation>Файл WMF (графический редактор)</translation>
    </message>
    <message>
        <source>JPG File (Graphics Program)</source>
        <translation>Файл JPG (графический редактор)</translation>
    </message>
    <message>
        <source>Check to customize export options</source>
        <translation>Отметьте, чтобы настроить параметры экспорта</translation>
    </message>
    <message>
        <source>Export Options (Customize the export output file)</source>
        <translation>Параметры экспорта (настройка выходного файла)</translation>
    </message>
    <message>
        <source>Start Export Procedure</source>
        <translation>Начать экспорт</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Go Back to Main Menu</source>
        <translation>Вернуться в главное меню</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Получить справку!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>TFANFORM</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation>Новый анализ</translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation>Открыть анализ</translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation>Сохранить анализ</translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation>Сохранить анализ как...</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Открыть повторно</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Настройка программы</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Energy &amp;Analysis</source>
        <translation>Энергетический &amp;анализ</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Анализ вентиляторной установки</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Анализ насосной установки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Содержание и указатель</translation>
    </message>
    <message>
        <source>Visit our website</source>
        <translation>Посетите наш сайт</translation>
    </message>
    <message>
        <source>About / Contact us</source>
        <translation>О программе / Контакты</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Проект:</translation>
    </message>
    <message>
        <source>Enter project name here</source>
        <translation>Введите название проекта</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Вентиляторная установка</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Насосная установка</translation>
    </message>
    <message>
        <source>Analysis Reports</source>
        <translation>Отчеты анализа</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <comment>IDS_55</comment>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>This is the first time the program is started, would you like to configure the programs currency, power and engineering units?</source>
        <comment>IDS_58</comment>
        <translation>Программа запущена впервые. Настроить валюту, единицы мощности и инженерные единицы программы?</translation>
    </message>
    <message>
        <source>Program Setup can also be accessed from the file menu.</source>
        <comment>IDS_59</comment>
        <translation>Настройку программы можно также открыть из меню «Файл».</translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <translation>Ampelon®</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>кВт</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>TAG NUMBER A1 NOT FOUND!</source>
        <translation>ПОЛЕ ПАРАМЕТРА A1 НЕ НАЙДЕНО!</translation>
    </message>
    <message>
        <source>TAG NUMBER EXT A1 NOT FOUND!</source>
        <translation>ПОДПИСЬ ЕДИНИЦ ПАРАМЕТРА A1 НЕ НАЙДЕНА!</translation>
    </message>
    <message>
        <source>LIST TAG NUMBER = 0</source>
        <translation>НОМЕР ПАРАМЕТРА В СПИСКЕ = 0</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is not a valid number. Use &quot;%2&quot; as the decimal separator; &quot;%3&quot; may only separate groups of three digits.</source>
        <translation>Значение «%1» не является допустимым числом. Используйте «%2» в качестве десятичного разделителя; «%3» может стоять только между группами из трех цифр.</translation>
    </message>
    <message>
        <source>Save project before closing?</source>
        <comment>IDS_21</comment>
        <translation>Сохранить проект перед закрытием?</translation>
    </message>
    <message>
        <source>Restore default values for advanced mode, continue?</source>
        <comment>IDS_33</comment>
        <translation>Восстановить значения по умолчанию для расширенного режима?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_48</comment>
        <translation>Открыт анализ насосной установки! Сохранить его перед началом нового анализа вентиляторной установки?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_49</comment>
        <translation>Открыт анализ вентиляторной установки! Сохранить его перед началом нового анализа вентиляторной установки?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_50</comment>
        <translation>Открыт анализ насосной установки! Сохранить его перед началом нового анализа насосной установки?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_51</comment>
        <translation>Открыт анализ вентиляторной установки! Сохранить его перед началом нового анализа насосной установки?</translation>
    </message>
    <message>
        <source> Fan Application &gt; Project: </source>
        <comment>IDS_56</comment>
        <translation> Вентиляторная установка &gt; Проект: </translation>
    </message>
    <message>
        <source> Pump Application &gt; Project: </source>
        <comment>IDS_57</comment>
        <translation> Насосная установка &gt; Проект: </translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89</comment>
        <translation>Годы</translation>
    </message>
    <message>
        <source>in wg</source>
        <translation>дюйм вод. ст.</translation>
    </message>
    <message>
        <source>cm wg</source>
        <translation>см вод. ст.</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Па</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>кПа</translation>
    </message>
    <message>
        <source>mBar</source>
        <translation>мбар</translation>
    </message>
    <message>
        <source>cfm</source>
        <translation>куб. фут/мин</translation>
    </message>
    <message>
        <source>m3/min</source>
        <translation>м³/мин</translation>
    </message>
    <message>
        <source>m3/h</source>
        <translation>м³/ч</translation>
    </message>
    <message>
        <source>l/s</source>
        <translation>л/с</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>л/мин</translation>
    </message>
    <message>
        <source>m3/s</source>
        <translation>м³/с</translation>
    </message>
    <message>
        <source>PSI</source>
        <translation>фунт/кв. дюйм</translation>
    </message>
    <message>
        <source>ft wg</source>
        <translation>фут вод. ст.</translation>
    </message>
    <message>
        <source>m wg</source>
        <translation>м вод. ст.</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>GPM</source>
        <translation>гал/мин</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>л. с.</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>Информация о заказчике</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Данные системы</translation>
    </message>
    <message>
        <source>Comparison and Costs</source>
        <translation>Сравнение и затраты</translation>
    </message>
    <message>
        <source>Energy Calculations</source>
        <translation>Энергопотребление</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Экономия энергии</translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation>Отчет по анализу</translation>
    </message>
    <message>
        <source>Other (enter name)</source>
        <translation>Прочее (введите название)</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Пусконаладка</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Initial Cost, Comparison System</source>
        <translation>Начальные затраты, система для сравнения</translation>
    </message>
    <message>
        <source>Initial Costs, Drive System</source>
        <translation>Начальные затраты, система с приводом</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Техническое обслуживание</translation>
    </message>
    <message>
        <source>Annual Costs, Comparison System</source>
        <translation>Годовые затраты, система для сравнения</translation>
    </message>
    <message>
        <source>Annual Costs, Drive System</source>
        <translation>Годовые затраты, система с приводом</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Choose the conventional flow control that the variable speed drive is compared with.</source>
        <translation>Выберите традиционный способ регулирования расхода, с которым сравнивается частотно-регулируемый привод.</translation>
    </message>
    <message>
        <source>Constant Volume</source>
        <translation>Постоянный расход</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>Циклическое включение</translation>
    </message>
    <message>
        <source>Flow Bypass</source>
        <translation>Байпас</translation>
    </message>
    <message>
        <source>Inlet Guide Vanes</source>
        <translation>Входной направляющий аппарат</translation>
    </message>
    <message>
        <source>Outlet Dampers</source>
        <translation>Заслонки на выходе</translation>
    </message>
    <message>
        <source>Restore Default Values</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation>Адрес 1:</translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation>Адрес 2:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Город/регион/индекс:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Analysis prepared for</source>
        <translation>Анализ подготовлен для</translation>
    </message>
    <message>
        <source>The customer information and the project name appear in the heading of the energy analysis report. All fields are optional.</source>
        <translation>Данные заказчика и название проекта выводятся в заголовке отчета по энергетическому анализу. Все поля заполнять необязательно.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>График нагрузки</translation>
    </message>
    <message>
        <source>Comparison System</source>
        <translation>Сравниваемая система</translation>
    </message>
    <message>
        <source>AC Drive</source>
        <translation>Преобразователь частоты</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Расход (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation>Время (%)</translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <translation>Время (ч)</translation>
    </message>
    <message>
        <source>Power (kW)</source>
        <translation>Мощность (кВт)</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <translation>Энергия (кВт·ч/год)</translation>
    </message>
    <message>
        <source>Electrical input power at each flow step and the annual energy spent there, weighted with the duty cycle, for the comparison system and for the AC drive.</source>
        <translation>Потребляемая электрическая мощность на каждой ступени расхода и годовой расход электроэнергии на ней с учетом цикла нагрузки — для сравниваемой системы и для преобразователя частоты.</translation>
    </message>
    <message>
        <source>Power Graphs</source>
        <translation>Графики мощности</translation>
    </message>
    <message>
        <source>Annual Energy Graphs</source>
        <translation>Графики годового энергопотребления</translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <translation>Затраты по каждой системе</translation>
    </message>
    <message>
        <source>Initial Cost:</source>
        <translation>Первоначальные затраты:</translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <translation>Годовые затраты на электроэнергию:</translation>
    </message>
    <message>
        <source>Other Annual Cost:</source>
        <translation>Прочие годовые затраты:</translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation>Система с преобразователем</translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation>Стоимость преобразователя:</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <translation>Сравнение затрат на систему с преобразователем</translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <translation>Чистая экономия затрат</translation>
    </message>
    <message>
        <source>Drive System Inc. Initial Cost:</source>
        <translation>Доп. первоначальные затраты системы с преобразователем:</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation>Компенсация от энергокомпании:</translation>
    </message>
    <message>
        <source>Annual Energy Cost Savings:</source>
        <translation>Годовая экономия на электроэнергии:</translation>
    </message>
    <message>
        <source>Other Annual Cost Savings:</source>
        <translation>Экономия прочих годовых затрат:</translation>
    </message>
    <message>
        <source>* Initial cost includes drive cost</source>
        <translation>* Первоначальные затраты включают стоимость преобразователя</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <translation>Снижение затрат</translation>
    </message>
    <message>
        <source>Simple Payback Time:</source>
        <translation>Простой срок окупаемости:</translation>
    </message>
    <message>
        <source>The costs of both systems, the savings of the AC drive against the comparison system and the simple payback time of the drive.</source>
        <translation>Затраты на обе системы, экономия от преобразователя частоты по сравнению со сравниваемой системой и простой срок окупаемости преобразователя.</translation>
    </message>
    <message>
        <source>Payback Graph</source>
        <translation>График окупаемости</translation>
    </message>
    <message>
        <source>Power Required</source>
        <translation>Потребляемая мощность</translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <translation>Годовое энергопотребление</translation>
    </message>
    <message>
        <source>Payback</source>
        <translation>Окупаемость</translation>
    </message>
    <message>
        <source>Select maximum range</source>
        <translation>Максимальный период</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Экономия</translation>
    </message>
    <message>
        <source>Cumulative Savings</source>
        <translation>Накопленная экономия</translation>
    </message>
    <message>
        <source>Fan and Control Curve</source>
        <translation>Кривые вентилятора и регулирования</translation>
    </message>
    <message>
        <source>Fan and Control Curve Data</source>
        <translation>Данные кривых вентилятора и регулирования</translation>
    </message>
    <message>
        <source>Flow (cfm)</source>
        <translation>Расход (куб. фут/мин)</translation>
    </message>
    <message>
        <source>Pressure (in. wg)</source>
        <translation>Давление (дюйм вод. ст.)</translation>
    </message>
    <message>
        <source>Control Curve</source>
        <translation>Кривая регулирования</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>Surge Line</source>
        <translation>Граница помпажа</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Печать графика</translation>
    </message>
    <message>
        <source>Show help for this step</source>
        <translation>Показать справку по этому шагу</translation>
    </message>
    <message>
        <source>Follow each step to complete your Ampelon® Analysis.</source>
        <translation>Выполните все шаги по порядку, чтобы завершить анализ Ampelon®.</translation>
    </message>
    <message>
        <source>Steps are indicated by a black number inside a yellow box.</source>
        <translation>Шаги обозначены черным номером в желтом квадрате.</translation>
    </message>
    <message>
        <source>Show introduction screen</source>
        <translation>Показывать вводный экран</translation>
    </message>
    <message>
        <source>&amp;Cancel Analysis</source>
        <translation>&amp;Отменить анализ</translation>
    </message>
    <message>
        <source>&amp;Continue to Step 1.</source>
        <translation>&amp;Перейти к шагу 1.</translation>
    </message>
    <message>
        <source>Select Comparison System</source>
        <translation>Выбор системы для сравнения</translation>
    </message>
    <message>
        <source>Initial and Annual Costs</source>
        <translation>Начальные и годовые затраты</translation>
    </message>
    <message>
        <source>Save, Print, E-mail or Export Analysis Report</source>
        <translation>Сохранение, печать, отправка по e-mail или экспорт отчета</translation>
    </message>
    <message>
        <source>Preview energy analysis report</source>
        <translation>Предварительный просмотр отчета по энергетическому анализу</translation>
    </message>
    <message>
        <source>Print energy analysis report</source>
        <translation>Печать отчета по энергетическому анализу</translation>
    </message>
    <message>
        <source>Export energy analysis report</source>
        <translation>Экспорт отчета по энергетическому анализу</translation>
    </message>
    <message>
        <source>Email energy analysis report</source>
        <translation>Отправка отчета по энергетическому анализу по электронной почте</translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation>Со&amp;хранить анализ</translation>
    </message>
    <message>
        <source>Save the analysis to a file.</source>
        <translation>Сохранить анализ в файл.</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Графики</translation>
    </message>
    <message>
        <source>Show the graphs of the analysis.</source>
        <translation>Показать графики анализа.</translation>
    </message>
    <message>
        <source>&amp;Edit Report</source>
        <translation>&amp;Изменить отчет</translation>
    </message>
    <message>
        <source>Set the company logo, the company address and the &quot;Prepared by&quot; lines of the report.</source>
        <translation>Задать логотип и адрес компании, а также строки «Подготовил» в отчете.</translation>
    </message>
    <message>
        <source>Fan/Control Curve</source>
        <translation>Характеристика вентилятора и регулирования</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Потребление энергии</translation>
    </message>
    <message>
        <source>Simple Payback</source>
        <translation>Простой срок окупаемости</translation>
    </message>
    <message>
        <source>Energy analysis report</source>
        <translation>Отчет по энергетическому анализу</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Charts in the report</source>
        <translation>Графики в отчете</translation>
    </message>
    <message>
        <source>The payback chart is included only when a drive cost is entered.</source>
        <translation>График окупаемости включается в отчет, только если указана стоимость привода.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Fan Curve</source>
        <translation>Кривая вентилятора</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Fan curve point 1:</source>
        <translation>Точка 1 кривой:</translation>
    </message>
    <message>
        <source>Design point:</source>
        <translation>Расчетная точка:</translation>
    </message>
    <message>
        <source>Fan curve point 2:</source>
        <translation>Точка 2 кривой:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Начальная точка:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Конечная точка:</translation>
    </message>
    <message>
        <source>The fan curve at point 1 is horizontal</source>
        <translation>Кривая вентилятора в точке 1 горизонтальна</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>КПД</translation>
    </message>
    <message>
        <source>Enter the design point flow; the efficiency follows from it</source>
        <translation>Вводится расход в расчетной точке; КПД вычисляется по нему</translation>
    </message>
    <message>
        <source>Enter the design point efficiency; the flow follows from it</source>
        <translation>Вводится КПД в расчетной точке; расход вычисляется по нему</translation>
    </message>
    <message>
        <source>Peak efficiency:</source>
        <translation>Максимальный КПД:</translation>
    </message>
    <message>
        <source>Additional point:</source>
        <translation>Дополнительная точка:</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <source>Fan Curve Data</source>
        <translation>Данные кривой вентилятора</translation>
    </message>
    <message>
        <source>For the design point, enter the value whose button is selected; the other value is computed from the shaft power and the design head.</source>
        <translation>Для расчетной точки вводится значение, отмеченное переключателем; второе значение вычисляется по мощности на валу и расчетному напору.</translation>
    </message>
    <message>
        <source>Click to enlarge the graph</source>
        <translation>Щелкните, чтобы увеличить график</translation>
    </message>
    <message>
        <source>Zoom Graph</source>
        <translation>Увеличить график</translation>
    </message>
    <message>
        <source>&amp;Go Back to Step 2.</source>
        <translation>&amp;Назад к шагу 2.</translation>
    </message>
    <message>
        <source>&amp;Go Back to Advanced Mode</source>
        <translation>&amp;Назад в расширенный режим</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Operating Time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation>Часов в сутки:</translation>
    </message>
    <message>
        <source>Days per week:</source>
        <translation>Дней в неделю:</translation>
    </message>
    <message>
        <source>Weeks per year:</source>
        <translation>Недель в году:</translation>
    </message>
    <message>
        <source>Operating time:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Pump Curve</source>
        <translation>Кривая насоса</translation>
    </message>
    <message>
        <source>Pump Curve Data</source>
        <translation>Данные кривой насоса</translation>
    </message>
    <message>
        <source>Pump and Control Curve Data</source>
        <translation>Данные кривых насоса и регулирования</translation>
    </message>
    <message>
        <source>Pump curve point 1:</source>
        <translation>Точка 1 кривой:</translation>
    </message>
    <message>
        <source>Pump curve point 2:</source>
        <translation>Точка 2 кривой:</translation>
    </message>
    <message>
        <source>The pump curve at point 1 is horizontal</source>
        <translation>Кривая насоса в точке 1 горизонтальна</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <translation>Дроссельный клапан</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Подготовлено:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Design Head:</source>
        <translation>Расчетный напор:</translation>
    </message>
    <message>
        <source>Set Point Static Head:</source>
        <translation>Статический напор уставки:</translation>
    </message>
    <message>
        <source>Removed Pressure Drop:</source>
        <translation>Устраняемый перепад давления:</translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <translation>Мощность на валу:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation>Мощность двигателя:</translation>
    </message>
    <message>
        <source>Motor Efficiency:</source>
        <translation>КПД двигателя:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Преобразователь частоты</translation>
    </message>
    <message>
        <source>Drive Power:</source>
        <translation>Мощность преобразователя:</translation>
    </message>
    <message>
        <source>Drive Efficiency:</source>
        <translation>КПД преобразователя:</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Cost per kWh:</source>
        <translation>Стоимость 1 кВт·ч:</translation>
    </message>
    <message>
        <source>Hours per year:</source>
        <translation>Часов в год:</translation>
    </message>
    <message>
        <source>Click to enter the fan and control curve data</source>
        <translation>Щелкните, чтобы ввести данные кривых вентилятора и регулирования</translation>
    </message>
    <message>
        <source>Click to edit the duty cycle</source>
        <translation>Щелкните, чтобы изменить цикл нагрузки</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>The Design Head and Static Head Set Point entry are out of range! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_01</comment>
        <translation>Значения расчетного напора и статического напора уставки вне допустимого диапазона! Введите расчетный напор и статический напор уставки заново.</translation>
    </message>
    <message>
        <source>The Design Head must be greater than the removed pressure drop! Please re-enter the Design Head or Removed Pressure drop.</source>
        <comment>IDS_02</comment>
        <translation>Расчетный напор должен быть больше устраняемого перепада давления! Введите заново расчетный напор или устраняемый перепад давления.</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_03</comment>
        <translation>Статический напор уставки должен быть меньше расчетного напора или равен ему! Введите расчетный напор и статический напор уставки заново.</translation>
    </message>
    <message>
        <source>Motor Power must be greater or equal to the Shaft Power! Please re-enter Motor Power and Shaft Power.</source>
        <comment>IDS_04</comment>
        <translation>Мощность двигателя должна быть больше мощности на валу или равна ей! Введите мощность двигателя и мощность на валу заново.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Shaft Power! Please re-enter Drive Power and Shaft Power.</source>
        <comment>IDS_05</comment>
        <translation>Мощность привода должна быть больше мощности на валу или равна ей! Введите мощность привода и мощность на валу заново.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Motor Power! Please re-enter Drive Power or Motor Power.</source>
        <comment>IDS_06</comment>
        <translation>Мощность привода должна быть больше мощности двигателя или равна ей! Введите заново мощность привода или мощность двигателя.</translation>
    </message>
    <message>
        <source>The End point currently falls below the design point flow, as a result the End point will be reset to twice the design point flow.</source>
        <comment>IDS_10</comment>
        <translation>Конечная точка сейчас лежит ниже расхода в расчетной точке, поэтому конечная точка будет установлена на удвоенный расход в расчетной точке.</translation>
    </message>
    <message>
        <source>Flow for Point 1 must be less than the Design Point Flow when curve is horizontal at point 1</source>
        <comment>IDS_60</comment>
        <translation>Если кривая в точке 1 горизонтальна, расход в точке 1 должен быть меньше расхода в расчетной точке</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_61</comment>
        <translation>Расход в точке 1 равен расходу в расчетной точке, но значения давления различаются!</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Point 2 are equal but the pressure values are different!</source>
        <comment>IDS_62</comment>
        <translation>Расходы в точке 1 и в точке 2 равны, но значения давления различаются!</translation>
    </message>
    <message>
        <source>Flow for Point 2 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_63</comment>
        <translation>Расход в точке 2 равен расходу в расчетной точке, но значения давления различаются!</translation>
    </message>
    <message>
        <source>Flow for Point 2 cannot be equal to the Design Point Flow!</source>
        <comment>IDS_64</comment>
        <translation>Расход в точке 2 не может быть равен расходу в расчетной точке!</translation>
    </message>
    <message>
        <source>Flow Point 1 is greater than the Design Flow, Pressure Point 1 must be less than the Design Flow Pressure!</source>
        <comment>IDS_65</comment>
        <translation>Расход в точке 1 больше расчетного расхода, поэтому давление в точке 1 должно быть меньше давления при расчетном расходе!</translation>
    </message>
    <message>
        <source>Flow Point 2 is greater than the Design Flow, Pressure Point 2 must be less than the Design Flow Pressure!</source>
        <comment>IDS_66</comment>
        <translation>Расход в точке 2 больше расчетного расхода, поэтому давление в точке 2 должно быть меньше давления при расчетном расходе!</translation>
    </message>
    <message>
        <source>Flow Point 1 is smaller than the Design Flow, Pressure Point 1 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_67</comment>
        <translation>Расход в точке 1 меньше расчетного расхода, поэтому давление в точке 1 должно быть больше давления при расчетном расходе!</translation>
    </message>
    <message>
        <source>Flow Point 2 is smaller than the Design Flow, Pressure Point 2 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_68</comment>
        <translation>Расход в точке 2 меньше расчетного расхода, поэтому давление в точке 2 должно быть больше давления при расчетном расходе!</translation>
    </message>
    <message>
        <source>Flow Design Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_69</comment>
        <translation>Расход в расчетной точке равен расходу при максимальном КПД, но значения КПД различаются!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency!</source>
        <comment>IDS_70</comment>
        <translation>Максимальный КПД должен быть больше КПД в расчетной точке или равен ему!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_71</comment>
        <translation>КПД в расчетной точке больше максимального КПД!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_72</comment>
        <translation>КПД в расчетной точке больше максимального КПД!</translation>
    </message>
    <message>
        <source>Addition Flow Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_73</comment>
        <translation>Расход в дополнительной точке равен расходу при максимальном КПД, но значения КПД различаются!</translation>
    </message>
    <message>
        <source>Additional Efficiency Point must be smaller or equal to the Peak Efficiency!</source>
        <comment>IDS_74</comment>
        <translation>КПД в дополнительной точке должен быть меньше максимального КПД или равен ему!</translation>
    </message>
    <message>
        <source>The Efficiency at the additional point must be greater than or equal to half of the Peak Efficiency!</source>
        <comment>IDS_75</comment>
        <translation>КПД в дополнительной точке должен быть не меньше половины максимального КПД!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency</source>
        <comment>IDS_76</comment>
        <translation>Максимальный КПД должен быть больше КПД в расчетной точке или равен ему</translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle percentages before proceeding.</source>
        <comment>IDS_14</comment>
        <translation>Сумма введенных процентов графика нагрузки не равна 100%. Исправьте проценты графика нагрузки, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to go to the duty cycle screen.</source>
        <comment>IDS_20</comment>
        <translation>Чтобы открыть график нагрузки, заполните все поля на ШАГЕ 2.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to continue to the next step.</source>
        <comment>IDS_22</comment>
        <translation>Чтобы перейти к следующему шагу, заполните все поля на ШАГЕ 2.</translation>
    </message>
    <message>
        <source>Restore default values for Step 2, continue?</source>
        <comment>IDS_23</comment>
        <translation>Восстановить значения по умолчанию для шага 2. Продолжить?</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to activate the advanced mode.</source>
        <comment>IDS_24</comment>
        <translation>Чтобы включить расширенный режим, заполните все поля на ШАГЕ 2.</translation>
    </message>
    <message>
        <source>Restore default values for Step 4, continue?</source>
        <comment>IDS_29</comment>
        <translation>Восстановить значения по умолчанию для шага 4. Продолжить?</translation>
    </message>
    <message>
        <source>Restore default values for duty cycle fields, continue?</source>
        <comment>IDS_32</comment>
        <translation>Восстановить значения по умолчанию для полей графика нагрузки. Продолжить?</translation>
    </message>
    <message>
        <source>Phone: </source>
        <translation>Телефон: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Факс: </translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>Constant Volume System</source>
        <translation>Система с постоянным расходом</translation>
    </message>
    <message>
        <source>Cycling System</source>
        <translation>Система с циклическим режимом (вкл./выкл.)</translation>
    </message>
    <message>
        <source>Outlet Damper System</source>
        <translation>Система с заслонкой на выходе</translation>
    </message>
    <message>
        <source>Throttling Valve System</source>
        <translation>Система с дроссельным клапаном</translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <translation>Система с входным направляющим аппаратом</translation>
    </message>
    <message>
        <source> * = System Design Limits</source>
        <translation> * = вне проектных пределов системы</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Static Head Set Point.</source>
        <comment>IDS_15</comment>
        <translation>Статический напор уставки должен быть меньше расчетного напора или равен ему! Введите статический напор уставки заново.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_16</comment>
        <translation>Введенные данные системы недопустимы! Чтобы продолжить, введите данные системы заново.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_17</comment>
        <translation>Введенные данные системы недопустимы! Чтобы продолжить, введите данные системы заново.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_18</comment>
        <translation>Введенные данные недопустимы! Исправьте их, пожалуйста.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_19</comment>
        <translation>Введенные данные недопустимы! Исправьте их, пожалуйста.</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_25</comment>
        <translation>Конечная точка кривой должна быть больше начальной.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_26</comment>
        <translation>КПД в расчетной точке ограничен максимальным КПД!</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_27</comment>
        <translation>Конечная точка кривой должна быть больше начальной.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_28</comment>
        <translation>КПД в расчетной точке ограничен максимальным КПД!</translation>
    </message>
    <message>
        <source>More than 5 years</source>
        <comment>IDS_90</comment>
        <translation>Более 5 лет</translation>
    </message>
    <message>
        <source>Immediate</source>
        <comment>IDS_91</comment>
        <translation>Сразу</translation>
    </message>
    <message>
        <source>Hours / Year</source>
        <comment>IDS_92</comment>
        <translation>ч/год</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <comment>IDS_93</comment>
        <translation>
            <numerusform>час</numerusform>
            <numerusform>часа</numerusform>
            <numerusform>часов</numerusform>
        </translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_38</comment>
        <translation>Открыт анализ насосной установки! Сохранить его, прежде чем открыть ранее сохраненный анализ?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_39</comment>
        <translation>Открыт анализ вентиляторной установки! Сохранить его, прежде чем открыть ранее сохраненный анализ?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_11</comment>
        <translation>Открыт анализ насосной установки! Сохранить его, прежде чем открыть ранее сохраненный анализ?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_12</comment>
        <translation>Открыт анализ вентиляторной установки! Сохранить его, прежде чем открыть ранее сохраненный анализ?</translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <comment>IDS_13</comment>
        <translation>Файл не существует!</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_40</comment>
        <translation>Эта команда доступна только при открытом проекте.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_41</comment>
        <translation>Чтобы сохранить анализ, заполните все поля ШАГА 2.</translation>
    </message>
    <message>
        <source>In order to save a file a project has to be active!</source>
        <comment>IDS_43</comment>
        <translation>Чтобы сохранить файл, должен быть открыт проект!</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_44</comment>
        <translation>Эта команда доступна только при открытом проекте.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_45</comment>
        <translation>Чтобы сохранить анализ, заполните все поля ШАГА 2.</translation>
    </message>
    <message>
        <source>File already exists! Do you want to replace it?</source>
        <comment>IDS_46</comment>
        <translation> — файл уже существует! Заменить его?</translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC;*.HEA)|*.DMC;*.HEA|</source>
        <comment>IDS_100</comment>
        <translation>Файлы Ampelon (*.DMC;*.HEA)|*.DMC;*.HEA|</translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC)|*.DMC|</source>
        <comment>IDS_101</comment>
        <translation>Файлы Ampelon (*.DMC)|*.DMC|</translation>
    </message>
    <message>
        <source>The program ended unexpectedly. Open the analysis it saved?</source>
        <comment>IDS_94</comment>
        <translation>Работа программы была неожиданно прервана. Открыть анализ, сохраненный при ее завершении?</translation>
    </message>
    <message>
        <source>Invalid graphic format, company logo not loaded !</source>
        <comment>IDS_LOGO</comment>
        <translation>Неверный формат рисунка, логотип компании не загружен!</translation>
    </message>
    <message>
        <source>The printer you are trying to use is currently not available. Use &quot;Printer Setup&quot; to select a different printer.</source>
        <comment>IDS_30</comment>
        <translation>Принтер, который вы пытаетесь использовать, сейчас недоступен. Выберите другой принтер с помощью «Настройки принтера».</translation>
    </message>
    <message>
        <source>Your default printer is currently unavailable. Please install or select another printer inside the Windows control panel.</source>
        <comment>IDS_31</comment>
        <translation>Принтер по умолчанию сейчас недоступен. Установите или выберите другой принтер в панели управления.</translation>
    </message>
    <message>
        <source>An error occurred while printing.</source>
        <comment>IDS_34</comment>
        <translation>При печати произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while previewing.</source>
        <comment>IDS_35</comment>
        <translation>При предварительном просмотре произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <comment>IDS_36</comment>
        <translation>При экспорте произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while e-mailing.</source>
        <comment>IDS_37</comment>
        <translation>При отправке по электронной почте произошла ошибка.</translation>
    </message>
    <message>
        <source>Print the fan and control curve graph of step 2</source>
        <translation>Печать графика кривых вентилятора и регулирования шага 2</translation>
    </message>
    <message>
        <source>Ampelon® Report</source>
        <comment>IDS_88</comment>
        <translation>Отчет Ampelon®</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail attachment. No e-mail was created.</source>
        <comment>IDS_MAILATTACHMENT</comment>
        <translation>Не удалось записать отчет для вложения в письмо. Письмо не создано.</translation>
    </message>
    <message>
        <source>No e-mail program could be started to send the report. No e-mail was created.</source>
        <comment>IDS_MAILCLIENT</comment>
        <translation>Не удалось запустить почтовую программу для отправки отчета. Письмо не создано.</translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89_FRACTION</comment>
        <translation>года</translation>
    </message>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>The curve data was reset to its defaults because the design head or the shaft power changed.</source>
        <translation>Данные кривой сброшены к значениям по умолчанию, так как изменился расчетный напор или мощность на валу.</translation>
    </message>
    <message>
        <source>The design point efficiency, %1 %, is below half of the peak efficiency (%2 %).</source>
        <translation>КПД в расчетной точке, %1 %, ниже половины максимального КПД (%2 %).</translation>
    </message>
    <message>
        <source>This shaft power cannot give the design head at the design flow: it would take an efficiency of %1 %.</source>
        <translation>При этой мощности на валу расчетный напор при расчетном расходе недостижим: для этого нужен КПД %1 %.</translation>
    </message>
    <message>
        <source>The curve points give a negative pressure, %1 %2, at a flow of %3 %4.</source>
        <translation>Точки кривой дают отрицательное давление, %1 %2, при расходе %3 %4.</translation>
    </message>
    <message>
        <source>The drive power (%1 %3) is smaller than the motor power (%2 %3).</source>
        <translation>Мощность преобразователя (%1 %3) меньше мощности двигателя (%2 %3).</translation>
    </message>
    <message>
        <source>Please check these figures:</source>
        <translation>Проверьте эти значения:</translation>
    </message>
    <message>
        <source>No e-mail program could be opened. Our address is:
%1</source>
        <translation>Не удалось открыть почтовую программу. Наш адрес:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. Our web site is:
%1</source>
        <translation>Не удалось открыть веб-браузер. Наш сайт:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Просмотр отчета</translation>
    </message>
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>руб</source>
        <comment>IDS_01</comment>
        <translation>руб</translation>
    </message>
    <message>
        <source>1: Preferences</source>
        <translation>1: Параметры</translation>
    </message>
    <message>
        <source>Program Preferences:</source>
        <translation>Параметры программы:</translation>
    </message>
    <message>
        <source>Introduction screen</source>
        <translation>Вводный экран</translation>
    </message>
    <message>
        <source>Show program setup overview before start of a new analysis</source>
        <translation>Показывать обзор настроек перед началом нового анализа</translation>
    </message>
    <message>
        <source>Show thumbnails on report preview</source>
        <translation>Показывать миниатюры при просмотре отчета</translation>
    </message>
    <message>
        <source>Show export option selection</source>
        <translation>Показывать выбор параметров экспорта</translation>
    </message>
    <message>
        <source>Microsoft Outlook Installed, use Outlook to e-mail reports</source>
        <translation>Установлен Microsoft Outlook: отправлять отчеты через Outlook</translation>
    </message>
    <message>
        <source>2: Report Layout</source>
        <translation>2: Макет отчета</translation>
    </message>
    <message>
        <source>Custom Logo Filename</source>
        <translation>Файл логотипа компании</translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation>&amp;Просмотр/выбор логотипа</translation>
    </message>
    <message>
        <source>Click here to view or select the company logo</source>
        <translation>Щелкните, чтобы просмотреть или выбрать логотип компании</translation>
    </message>
    <message>
        <source>Company Address Information:</source>
        <translation>Адрес компании:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Подготовил:</translation>
    </message>
    <message>
        <source>3: Engineering Units</source>
        <translation>3: Единицы измерения</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Вентиляторы</translation>
    </message>
    <message>
        <source> Pressure Units </source>
        <translation> Давление </translation>
    </message>
    <message>
        <source> Flow Units </source>
        <translation> Расход </translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Насосы</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>4. Currency</source>
        <translation>4. Валюта</translation>
    </message>
    <message>
        <source>Program Currency</source>
        <translation>Валюта программы</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Доллар США</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Фунт стерлингов</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Евро</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Своя валюта</translation>
    </message>
    <message>
        <source>5. Unit Notation</source>
        <translation>5. Запись чисел</translation>
    </message>
    <message>
        <source>Program number notation</source>
        <translation>Запись чисел в программе</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Based on control panel settings.</source>
        <translation>По настройкам системы.</translation>
    </message>
    <message>
        <source>Use comma to indicated thousands and point to indicate start of decimals.</source>
        <translation>Запятая отделяет тысячи, точка — дробную часть.</translation>
    </message>
    <message>
        <source>Use point to indicated Thousands and comma to indicate start of decimals.</source>
        <translation>Точка отделяет тысячи, запятая — дробную часть.</translation>
    </message>
    <message>
        <source>* Can only be changed from the main menu</source>
        <translation>* Можно изменить только из главного меню</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Сохранить и выйти</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TOVRV</name>
    <message>
        <source>Ampelon Report</source>
        <comment>ReportTitle</comment>
        <translation>Отчет Ampelon</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>QRLabel21</comment>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ToLabel</comment>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Prepared By:</source>
        <comment>PreparedByLabel</comment>
        <translation>Подготовлено:</translation>
    </message>
    <message>
        <source>Project:</source>
        <comment>QRLabel23</comment>
        <translation>Проект:</translation>
    </message>
    <message>
        <source>System Data</source>
        <comment>gtQRLabel10</comment>
        <translation>Данные системы</translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <comment>COMPLABEL</comment>
        <translation>Система с входными направляющими лопатками</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>gtQRLabel16</comment>
        <translation>Цикл нагрузки</translation>
    </message>
    <message>
        <source>AC Drive</source>
        <comment>gtQRLabel15</comment>
        <translation>Привод переменного тока</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>FL1</comment>
        <translation>Расход [%]</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>TL1</comment>
        <translation>Время [%]</translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <comment>TL2</comment>
        <translation>Время [часов]</translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel12</comment>
        <translation>кВт-час/год</translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel14</comment>
        <translation>кВт-час/год</translation>
    </message>
    <message>
        <source>AC Motor Data</source>
        <comment>gtQRLabel7</comment>
        <translation>Данные двигателя переменного тока</translation>
    </message>
    <message>
        <source>Drive Data</source>
        <comment>gtQRLabel8</comment>
        <translation>Данные преобразователя</translation>
    </message>
    <message>
        <source>Electricity</source>
        <comment>gtQRLabel9</comment>
        <translation>Электроэнергия</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>DUTYCYCLE2</comment>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>kW-hr/yr savings:</source>
        <comment>gtQRLabel2</comment>
        <translation>Экономия, кВт-час/год: </translation>
    </message>
    <message>
        <source>* = Design System Limit</source>
        <comment>SURGELABELREP</comment>
        <translation>* = Расчетные ограничения параметров системы</translation>
    </message>
    <message>
        <source>Annual cost savings:</source>
        <comment>gtQRLabel11</comment>
        <translation>Экономия средств в год:</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <comment>EnergyLabel01</comment>
        <translation>Экономия электроэнергии</translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <comment>EnergyLabel02</comment>
        <translation>Стоимость индивидуальной системы</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel03</comment>
        <translation>Сравнение стоимости системы с преобразователями частоты</translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <comment>EnergyLabel04</comment>
        <translation>Снижение затрат</translation>
    </message>
    <message>
        <source>Drive System</source>
        <comment>EnergyLabel07</comment>
        <translation>Система с преобразователями</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel05</comment>
        <translation>Сравнение стоимости системы с преобразователями частоты</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <comment>EnergyLabel06</comment>
        <translation>Снижение затрат</translation>
    </message>
    <message>
        <source>Calculations are based on the data available. Velmora assumes no responsibility for the accuracy of the supplied data or the resulting report.</source>
        <comment>gtQRLabel17</comment>
        <translation>Вычисления основаны на имеющихся данных. Velmora не несет ответственность за достоверность данных и итогового отчета.</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>gtQRLabel18</comment>
        <translation>Информация о первоначальных и годовых затратах</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <comment>NotDefinedLabel</comment>
        <translation>Не определены</translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <comment>DriveCostLabel</comment>
        <translation>Стоимость преобразователя:</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <comment>IncentiveLabel</comment>
        <translation>Компенсация от энергокомпании:</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL01</comment>
        <translation>Информация о разовых и годовых затратах</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL02</comment>
        <translation>Информация о разовых и годовых затратах: Преобразователь</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T01</comment>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T02</comment>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL03</comment>
        <translation>Информация о разовых и годовых затратах</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL04</comment>
        <translation>Информация о разовых и годовых затратах: Преобразователь</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T03</comment>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T04</comment>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <comment>Footer2</comment>
        <translation>Ampelon®</translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <comment>Footer3</comment>
        <translation>Ampelon®</translation>
    </message>
</context>
<context>
    <name>TTranslation_Form</name>
    <message>
        <source> out of range!</source>
        <comment>IDS_1</comment>
        <translation>: значение вне допустимого диапазона!</translation>
    </message>
    <message>
        <source>Minimum: </source>
        <comment>IDS_2</comment>
        <translation>Минимум: </translation>
    </message>
    <message>
        <source>Maximum: </source>
        <comment>IDS_3</comment>
        <translation>Максимум: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <comment>IDS_4</comment>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Parameter in file not found!</source>
        <comment>IDS_5</comment>
        <translation>Параметр из файла не найден!</translation>
    </message>
    <message>
        <source>Line/Parameter # out of range!</source>
        <comment>IDS_6</comment>
        <translation>Номер строки/параметра вне диапазона!</translation>
    </message>
    <message>
        <source>Error in line : </source>
        <comment>IDS_8</comment>
        <translation>Ошибка в строке: </translation>
    </message>
    <message>
        <source>Application Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_9</comment>
        <translation>Сведения о применении отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message>
        <source>Curve Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_10</comment>
        <translation>Сведения о характеристике отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message>
        <source>Pressure Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_11</comment>
        <translation>Сведения о единицах давления отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message>
        <source>Flow Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_12</comment>
        <translation>Сведения о единицах расхода отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message>
        <source>Power Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_13</comment>
        <translation>Сведения о единицах мощности отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message>
        <source>Currency Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_14</comment>
        <translation>Сведения о валюте отсутствуют или неверны! Загрузить этот файл невозможно.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines with errors</source>
        <comment>IDS_231</comment>
        <translation>
            <numerusform>… и еще %n строка с ошибками</numerusform>
            <numerusform>… и еще %n строки с ошибками</numerusform>
            <numerusform>… и еще %n строк с ошибками</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1 MB and cannot be an analysis file.</source>
        <comment>IDS_232</comment>
        <translation>Файл больше %1 МБ и не может быть файлом анализа.</translation>
    </message>
    <message>
        <source>This is a folder, a pipe or a device, not a file: it cannot be opened as an analysis.</source>
        <comment>IDS_233</comment>
        <translation>Это папка, канал или устройство, а не файл: открыть его как анализ невозможно.</translation>
    </message>
    <message>
        <source>An error occurred during printing of the report!</source>
        <comment>IDS_126</comment>
        <translation>При печати отчета произошла ошибка!</translation>
    </message>
    <message>
        <source>Your default printer might not be available at this time.</source>
        <comment>IDS_127</comment>
        <translation>Возможно, принтер по умолчанию сейчас недоступен.</translation>
    </message>
    <message>
        <source>Please install or select another printer inside the control panel.</source>
        <comment>IDS_128</comment>
        <translation>Установите или выберите другой принтер в панели управления.</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF|)</source>
        <comment>IDS_129</comment>
        <translation>Файлы PDF (*.PDF)|*.PDF|)</translation>
    </message>
    <message>
        <source>Export Report to a PDF File</source>
        <comment>IDS_130</comment>
        <translation>Экспорт отчета в файл PDF</translation>
    </message>
    <message>
        <source>.pdf</source>
        <comment>IDS_131</comment>
        <translation>.pdf</translation>
    </message>
    <message>
        <source>.PDF</source>
        <comment>IDS_132</comment>
        <translation>.PDF</translation>
    </message>
    <message>
        <source>The Extension specified does not match the export file extension, the program will automatically update the specified extension to correct export extension.</source>
        <comment>IDS_133</comment>
        <translation>Указанное расширение не соответствует формату экспорта; программа автоматически заменит его правильным расширением.</translation>
    </message>
    <message>
        <source> already exists!</source>
        <comment>IDS_135</comment>
        <translation> уже существует!</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <comment>IDS_136</comment>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>An error occurred exporting the active report!</source>
        <comment>IDS_137</comment>
        <translation>При экспорте отчета произошла ошибка!</translation>
    </message>
    <message>
        <source>An error occurred printing or exporting the active report!</source>
        <comment>IDS_221</comment>
        <translation>При печати или экспорте отчета произошла ошибка!</translation>
    </message>
    <message>
        <source>TXT Files (*.TXT)|*.TXT|)</source>
        <comment>IDS_138</comment>
        <translation>Файлы TXT (*.TXT)|*.TXT|)</translation>
    </message>
    <message>
        <source>Export Report to a TXT File</source>
        <comment>IDS_139</comment>
        <translation>Экспорт отчета в файл TXT</translation>
    </message>
    <message>
        <source>.txt</source>
        <comment>IDS_140</comment>
        <translation>.txt</translation>
    </message>
    <message>
        <source>.TXT</source>
        <comment>IDS_141</comment>
        <translation>.TXT</translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.RTF|)</source>
        <comment>IDS_147</comment>
        <translation>Файлы RTF (*.RTF)|*.RTF|)</translation>
    </message>
    <message>
        <source>Export Report to a RTF File</source>
        <comment>IDS_148</comment>
        <translation>Экспорт отчета в файл RTF</translation>
    </message>
    <message>
        <source>.rtf</source>
        <comment>IDS_149</comment>
        <translation>.rtf</translation>
    </message>
    <message>
        <source>.RTF</source>
        <comment>IDS_150</comment>
        <translation>.RTF</translation>
    </message>
    <message>
        <source>XLS Files (*.XLS)|*.XLS|)</source>
        <comment>IDS_162</comment>
        <translation>Файлы XLS (*.XLS)|*.XLS|)</translation>
    </message>
    <message>
        <source>Export Report to a XLS File</source>
        <comment>IDS_163</comment>
        <translation>Экспорт отчета в файл XLS</translation>
    </message>
    <message>
        <source>.xls</source>
        <comment>IDS_164</comment>
        <translation>.xls</translation>
    </message>
    <message>
        <source>.XLS</source>
        <comment>IDS_165</comment>
        <translation>.XLS</translation>
    </message>
    <message>
        <source>GIF Files (*.GIF)|*.GIF|)</source>
        <comment>IDS_171</comment>
        <translation>Файлы GIF (*.GIF)|*.GIF|)</translation>
    </message>
    <message>
        <source>Export Report to a GIF File</source>
        <comment>IDS_172</comment>
        <translation>Экспорт отчета в файл GIF</translation>
    </message>
    <message>
        <source>.gif</source>
        <comment>IDS_173</comment>
        <translation>.gif</translation>
    </message>
    <message>
        <source>.GIF</source>
        <comment>IDS_174</comment>
        <translation>.GIF</translation>
    </message>
    <message>
        <source>BMP Files (*.BMP)|*.BMP|)</source>
        <comment>IDS_181</comment>
        <translation>Файлы BMP (*.BMP)|*.BMP|)</translation>
    </message>
    <message>
        <source>Export Report to a BMP File</source>
        <comment>IDS_182</comment>
        <translation>Экспорт отчета в файл BMP</translation>
    </message>
    <message>
        <source>.BMP</source>
        <comment>IDS_183</comment>
        <translation>.BMP</translation>
    </message>
    <message>
        <source>.bmp</source>
        <comment>IDS_184</comment>
        <translation>.bmp</translation>
    </message>
    <message>
        <source>EMF Files (*.EMF)|*.EMF|)</source>
        <comment>IDS_191</comment>
        <translation>Файлы EMF (*.EMF)|*.EMF|)</translation>
    </message>
    <message>
        <source>Export Report to a EMF File</source>
        <comment>IDS_192</comment>
        <translation>Экспорт отчета в файл EMF</translation>
    </message>
    <message>
        <source>.EMF</source>
        <comment>IDS_193</comment>
        <translation>.EMF</translation>
    </message>
    <message>
        <source>.emf</source>
        <comment>IDS_194</comment>
        <translation>.emf</translation>
    </message>
    <message>
        <source>WMF Files (*.WMF)|*.WMF|)</source>
        <comment>IDS_201</comment>
        <translation>Файлы WMF (*.WMF)|*.WMF|)</translation>
    </message>
    <message>
        <source>Export Report to a WMF File</source>
        <comment>IDS_202</comment>
        <translation>Экспорт отчета в файл WMF</translation>
    </message>
    <message>
        <source>.WMF</source>
        <comment>IDS_203</comment>
        <translation>.WMF</translation>
    </message>
    <message>
        <source>.wmf</source>
        <comment>IDS_204</comment>
        <translation>.wmf</translation>
    </message>
    <message>
        <source>JPG Files (*.JPG)|*.JPG|)</source>
        <comment>IDS_211</comment>
        <translation>Файлы JPG (*.JPG)|*.JPG|)</translation>
    </message>
    <message>
        <source>Export Report to a JPG File</source>
        <comment>IDS_212</comment>
        <translation>Экспорт отчета в файл JPG</translation>
    </message>
    <message>
        <source>.JPG</source>
        <comment>IDS_213</comment>
        <translation>.JPG</translation>
    </message>
    <message>
        <source>.jpg</source>
        <comment>IDS_214</comment>
        <translation>.jpg</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <comment>IDS_0</comment>
        <translation>УСПЕШНО</translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation>ОТМЕНЕНО ПОЛЬЗОВАТЕЛЕМ</translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation>ОШИБКА ПОЧТЫ</translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_25</comment>
        <translation>ОШИБКА ВХОДА</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_26</comment>
        <translation>ДИСК ЗАПОЛНЕН</translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_27</comment>
        <translation>НЕДОСТАТОЧНО ПАМЯТИ</translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_28</comment>
        <translation>ДОСТУП ЗАПРЕЩЕН</translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_29</comment>
        <translation>СЛИШКОМ МНОГО СЕАНСОВ</translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_30</comment>
        <translation>СЛИШКОМ МНОГО ФАЙЛОВ</translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_31</comment>
        <translation>СЛИШКОМ МНОГО ПОЛУЧАТЕЛЕЙ</translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_32</comment>
        <translation>ВЛОЖЕНИЕ НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_33</comment>
        <translation>НЕ УДАЛОСЬ ОТКРЫТЬ ВЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_34</comment>
        <translation>НЕ УДАЛОСЬ ЗАПИСАТЬ ВЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_35</comment>
        <translation>НЕИЗВЕСТНЫЙ ПОЛУЧАТЕЛЬ</translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_36</comment>
        <translation>НЕТ СООБЩЕНИЙ / НЕВЕРНЫЙ ПОЛУЧАТЕЛЬ</translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_37</comment>
        <translation>НЕДОПУСТИМОЕ СООБЩЕНИЕ</translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_38</comment>
        <translation>СЛИШКОМ БОЛЬШОЕ СООБЩЕНИЕ</translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_39</comment>
        <translation>НЕДОПУСТИМЫЙ СЕАНС</translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_40</comment>
        <translation>ТИП ПОЧТЫ НЕ ПОДДЕРЖИВАЕТСЯ</translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_41</comment>
        <translation>НЕОДНОЗНАЧНЫЙ ПОЛУЧАТЕЛЬ</translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_42</comment>
        <translation>СООБЩЕНИЕ ИСПОЛЬЗУЕТСЯ</translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_43</comment>
        <translation>СБОЙ СЕТИ</translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_44</comment>
        <translation>НЕДОПУСТИМЫЕ ПОЛЯ ВВОДА</translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_45</comment>
        <translation>НЕДОПУСТИМЫЕ ПОЛУЧАТЕЛИ</translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_46</comment>
        <translation>НЕ ПОДДЕРЖИВАЕТСЯ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_47</comment>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <comment>IDS_48</comment>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_51</comment>
        <translation>Функция электронной почты [MAPI] недоступна.</translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_52</comment>
        <translation>Ошибка при отправке письма [</translation>
    </message>
    <message>
        <source>\Report.pdf</source>
        <comment>IDS_224</comment>
        <translation>\Report.pdf</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Часов в сутки</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>Дней в неделю</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>Недель в году</translation>
    </message>
    <message>
        <source>Electricity cost</source>
        <translation>Стоимость 1 кВт·ч</translation>
    </message>
    <message>
        <source>Motor Power</source>
        <translation>Мощность двигателя</translation>
    </message>
    <message>
        <source>Motor Efficiency</source>
        <translation>КПД двигателя</translation>
    </message>
    <message>
        <source>Drive Efficiency</source>
        <translation>КПД преобразователя</translation>
    </message>
    <message>
        <source>Utility Incentive</source>
        <translation>Компенсация от энергокомпании</translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <translation>Стоимость преобразователя</translation>
    </message>
    <message>
        <source>% Time @ 100%</source>
        <translation>Доля времени при расходе 100 %</translation>
    </message>
    <message>
        <source>% Time @ 90%</source>
        <translation>Доля времени при расходе 90 %</translation>
    </message>
    <message>
        <source>% Time @ 80%</source>
        <translation>Доля времени при расходе 80 %</translation>
    </message>
    <message>
        <source>% Time @ 70%</source>
        <translation>Доля времени при расходе 70 %</translation>
    </message>
    <message>
        <source>% Time @ 60%</source>
        <translation>Доля времени при расходе 60 %</translation>
    </message>
    <message>
        <source>% Time @ 50%</source>
        <translation>Доля времени при расходе 50 %</translation>
    </message>
    <message>
        <source>% Time @ 40%</source>
        <translation>Доля времени при расходе 40 %</translation>
    </message>
    <message>
        <source>% Time @ 30%</source>
        <translation>Доля времени при расходе 30 %</translation>
    </message>
    <message>
        <source>% Time @ 20%</source>
        <translation>Доля времени при расходе 20 %</translation>
    </message>
    <message>
        <source>% Time @ 10%</source>
        <translation>Доля времени при расходе 10 %</translation>
    </message>
    <message>
        <source>Shaft HP</source>
        <translation>Мощность на валу</translation>
    </message>
    <message>
        <source>Fan Curve Efficiency</source>
        <translation>КПД по кривой</translation>
    </message>
    <message>
        <source>Drive HP</source>
        <translation>Мощность преобразователя</translation>
    </message>
    <message>
        <source>Installation CI</source>
        <translation>Монтаж (начальные затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Startup CI</source>
        <translation>Пусконаладка (начальные затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Equipment CI</source>
        <translation>Оборудование (начальные затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Other 1 CI</source>
        <translation>Прочее 1 (начальные затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Other 2 CI</source>
        <translation>Прочее 2 (начальные затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Installation DI</source>
        <translation>Монтаж (начальные затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Startup DI</source>
        <translation>Пусконаладка (начальные затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Equipment DI</source>
        <translation>Оборудование (начальные затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Other 1 DI</source>
        <translation>Прочее 1 (начальные затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Other 2 DI</source>
        <translation>Прочее 2 (начальные затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Maintencance CA</source>
        <translation>Техническое обслуживание (годовые затраты)</translation>
    </message>
    <message>
        <source>Other 1 CA</source>
        <translation>Прочее 1 (годовые затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Other 2 CA</source>
        <translation>Прочее 2 (годовые затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Other 3 CA</source>
        <translation>Прочее 3 (годовые затраты, система для сравнения)</translation>
    </message>
    <message>
        <source>Other 1 DA</source>
        <translation>Прочее 1 (годовые затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Other 2 DA</source>
        <translation>Прочее 2 (годовые затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Other 3 DA</source>
        <translation>Прочее 3 (годовые затраты, система с приводом)</translation>
    </message>
    <message>
        <source>Fan curve eff. @ design point</source>
        <translation>КПД в расчетной точке</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Peak eff. point</source>
        <translation>Максимальный КПД</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add .Peak eff. point</source>
        <translation>КПД в дополнительной точке</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Control Curve Eff.</source>
        <translation>КПД кривой регулирования</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add. Control Curve</source>
        <translation>КПД в дополнительной точке кривой регулирования</translation>
    </message>
    <message>
        <source>Design Head</source>
        <translation>Расчетный напор</translation>
    </message>
    <message>
        <source>Static Setpoint Head</source>
        <translation>Статический напор уставки</translation>
    </message>
    <message>
        <source>Removed Pressure Drop with Drive</source>
        <translation>Устраняемый перепад давления</translation>
    </message>
    <message>
        <source>At Peak Pressure Pressure</source>
        <translation>Давление в точке 1 кривой</translation>
    </message>
    <message>
        <source>Design Point Pressure</source>
        <translation>Давление в расчетной точке</translation>
    </message>
    <message>
        <source>Add Curve Pressure</source>
        <translation>Давление в точке 2 кривой</translation>
    </message>
    <message>
        <source>Design Point Flow</source>
        <translation>Расход в расчетной точке</translation>
    </message>
    <message>
        <source>Peak Eff Point Flow</source>
        <translation>Расход при максимальном КПД</translation>
    </message>
    <message>
        <source>Add Eff Point Flow</source>
        <translation>Расход в дополнительной точке</translation>
    </message>
    <message>
        <source>At Peak Pressure Flow</source>
        <translation>Расход в точке 1 кривой</translation>
    </message>
    <message>
        <source>Add Curve Flow</source>
        <translation>Расход в точке 2 кривой</translation>
    </message>
    <message>
        <source>Curve Start Point</source>
        <translation>Начальная точка кривой</translation>
    </message>
    <message>
        <source>Curve End Point</source>
        <translation>Конечная точка кривой</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>На диске недостаточно места.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Запись в папку %1 невозможна.</translation>
    </message>
    <message>
        <source>No new file can be made in the folder %1.</source>
        <translation>В папке %1 не удается создать новый файл.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was written.</source>
        <translation>Диск сообщил об ошибке при записи файла.</translation>
    </message>
    <message>
        <source>The disk could not confirm that it holds the file.</source>
        <translation>Диск не подтвердил, что файл записан.</translation>
    </message>
    <message>
        <source>The file could not be closed; the disk may not hold all of it.</source>
        <translation>Не удалось закрыть файл; возможно, он записан на диск не полностью.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 is write-protected.</source>
        <translation>%1 защищен от записи.</translation>
    </message>
    <message>
        <source>Another program replaced %1 during the save. Its version was kept; save again to replace it.</source>
        <translation>Во время сохранения другая программа заменила %1. Ее версия оставлена; сохраните еще раз, чтобы заменить ее.</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Не удалось заменить %1.</translation>
    </message>
</context>
<context>
    <name>stDlgsCaptions</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Про&amp;пустить</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Д&amp;а для всех</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
</TS>
