<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Ampelon Help</source>
        <translation>Справка Ampelon</translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation>Выбор применения</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Ampelon®</source>
        <translation>О программе Ampelon®</translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation>Логотип компании</translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>E-mail Report</source>
        <translation>Отправка отчёта по электронной почте</translation>
    </message>
</context>
<context>
    <name>TEngForm</name>
    <message>
        <source>Program setup overview</source>
        <translation>Обзор настроек программы</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчёта</translation>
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
        <translation>Отчёты анализа</translation>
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
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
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