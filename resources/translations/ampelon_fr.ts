<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Ampelon Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Ampelon®</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>E-mail Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEngForm</name>
    <message>
        <source>Program setup overview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFANFORM</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy &amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About / Contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter project name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <comment>IDS_55</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the first time the program is started, would you like to configure the programs currency, power and engineering units?</source>
        <comment>IDS_58</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Setup can also be accessed from the file menu.</source>
        <comment>IDS_59</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stDlgsCaptions</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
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
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
