<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>&amp;Pages from:</source>
        <translation>&amp;Seiten von:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;bis:</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>dots per inch</source>
        <translation>Punkte pro Zoll</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;Qualität:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Ampelon Help</source>
        <translation>Ampelon-Hilfe</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Zoom to fit</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Show the whole page</source>
        <translation>Die ganze Seite zeigen</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Show the page as wide as the window</source>
        <translation>Die Seite so breit wie das Fenster zeigen</translation>
    </message>
    <message>
        <source>Show the page at its real size</source>
        <translation>Die Seite in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>First page (Home)</source>
        <translation>Erste Seite (Pos1)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation>Vorherige Seite (Bild auf)</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation>Nächste Seite (Bild ab)</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Last page (End)</source>
        <translation>Letzte Seite (Ende)</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Close the preview (Esc)</source>
        <translation>Die Vorschau schließen (Esc)</translation>
    </message>
    <message>
        <source>Page(s)</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation>Wählen Sie eine der folgenden Möglichkeiten:</translation>
    </message>
    <message>
        <source>Fan Application Energy Analysis</source>
        <translation>Energieanalyse einer Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application Energy Analysis</source>
        <translation>Energieanalyse einer Pumpenanwendung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Ampelon®</source>
        <translation>Über Ampelon®</translation>
    </message>
    <message>
        <source>© Velmora. All rights reserved.</source>
        <translation>© Velmora. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Click here to visit our website</source>
        <translation>Hier klicken, um unsere Website zu besuchen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Maximum size 250 x 100 pixels</source>
        <translation>Höchstens 250 × 100 Pixel</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation>Grafikdatei wählen</translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation>Datei &amp;wählen</translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation>Hier klicken zum Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>APF pictures</source>
        <translation>APF-Bilder</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Enhanced metafiles</source>
        <translation>Erweiterte Metadateien</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metadateien</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>E-mail Report</source>
        <translation>Bericht per E-Mail senden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Select Report File  Attachment:</source>
        <translation>Format des Berichtsanhangs:</translation>
    </message>
    <message>
        <source>PDF Format</source>
        <translation>PDF-Format</translation>
    </message>
    <message>
        <source>TXT Format</source>
        <translation>TXT-Format</translation>
    </message>
    <message>
        <source>RTF Format</source>
        <translation>RTF-Format</translation>
    </message>
    <message>
        <source>XLS Format</source>
        <translation>XLS-Format</translation>
    </message>
    <message>
        <source>GIF Format</source>
        <translation>GIF-Format</translation>
    </message>
    <message>
        <source>BMP Format</source>
        <translation>BMP-Format</translation>
    </message>
    <message>
        <source>EMF Format</source>
        <translation>EMF-Format</translation>
    </message>
    <message>
        <source>WMF Format</source>
        <translation>WMF-Format</translation>
    </message>
    <message>
        <source>JPG Format</source>
        <translation>JPG-Format</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Go back to previous screen</source>
        <translation>Zurück zum vorherigen Fenster</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Generate Email</source>
        <translation>E-Mail erzeugen</translation>
    </message>
    <message>
        <source>Create e-mail</source>
        <translation>E-Mail erstellen</translation>
    </message>
</context>
<context>
    <name>TEngForm</name>
    <message>
        <source>Program setup overview</source>
        <translation>Übersicht der Programmeinstellungen</translation>
    </message>
    <message>
        <source>Current Program Setup</source>
        <translation>Aktuelle Programmeinstellungen</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Analyse einer Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Volumenstrom:</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Analyse einer Pumpenanwendung</translation>
    </message>
    <message>
        <source>Show this overview before start of a new analysis.</source>
        <translation>Diese Übersicht vor dem Start einer neuen Analyse zeigen.</translation>
    </message>
    <message>
        <source>Change setup</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Select format and press continue.</source>
        <translation>Wählen Sie ein Format und klicken Sie auf „Fortfahren“.</translation>
    </message>
    <message>
        <source>PDF File (Adobe Acrobat Reader)</source>
        <translation>PDF-Datei (Adobe Acrobat Reader)</translation>
    </message>
    <message>
        <source>RTF File (MS-Word)</source>
        <translation>RTF-Datei (MS Word)</translation>
    </message>
    <message>
        <source>XLS File (MS-Excel)</source>
        <translation>XLS-Datei (MS Excel)</translation>
    </message>
    <message>
        <source>Includes charts</source>
        <translation>Mit Diagrammen</translation>
    </message>
    <message>
        <source>Text File (Notepad, MS-Word)</source>
        <translation>Textdatei (Editor, MS Word)</translation>
    </message>
    <message>
        <source>GIF File (Graphics Program)</source>
        <translation>GIF-Datei (Grafikprogramm)</translation>
    </message>
    <message>
        <source>BMP File (Graphics Program)</source>
        <translation>BMP-Datei (Grafikprogramm)</translation>
    </message>
    <message>
        <source>EMF File (Graphics Program)</source>
        <translation>EMF-Datei (Grafikprogramm)</translation>
    </message>
    <message>
        <source>WMF File (Graphics Program)</source>
        <translation>WMF-Datei (Grafikprogramm)</translation>
    </message>
    <message>
        <source>JPG File (Graphics Program)</source>
        <translation>JPG-Datei (Grafikprogramm)</translation>
    </message>
    <message>
        <source>Check to customize export options</source>
        <translation>Ankreuzen, um die Exportoptionen anzupassen</translation>
    </message>
    <message>
        <source>Export Options (Customize the export output file)</source>
        <translation>Exportoptionen (die Exportdatei anpassen)</translation>
    </message>
    <message>
        <source>Start Export Procedure</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Go Back to Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe aufrufen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TFANFORM</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation>Analyse öffnen</translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation>Analyse speichern</translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation>Analyse speichern unter...</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Energy &amp;Analysis</source>
        <translation>Energie&amp;analyse</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Analyse einer Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Analyse einer Pumpenanwendung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Inhalt und Index</translation>
    </message>
    <message>
        <source>Visit our website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>About / Contact us</source>
        <translation>Info / Kontakt</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Enter project name here</source>
        <translation>Projektnamen hier eingeben</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Analysis Reports</source>
        <translation>Analyseberichte</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <comment>IDS_55</comment>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>This is the first time the program is started, would you like to configure the programs currency, power and engineering units?</source>
        <comment>IDS_58</comment>
        <translation>Das Programm wird zum ersten Mal gestartet. Möchten Sie Währung, Leistungseinheit und technische Einheiten des Programms einstellen?</translation>
    </message>
    <message>
        <source>Program Setup can also be accessed from the file menu.</source>
        <comment>IDS_59</comment>
        <translation>Die Programmeinstellungen sind auch über das Menü „Datei“ erreichbar.</translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <translation>Ampelon®</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>TAG NUMBER A1 NOT FOUND!</source>
        <translation>PARAMETERFELD A1 NICHT GEFUNDEN!</translation>
    </message>
    <message>
        <source>TAG NUMBER EXT A1 NOT FOUND!</source>
        <translation>EINHEITENBESCHRIFTUNG DES PARAMETERS A1 NICHT GEFUNDEN!</translation>
    </message>
    <message>
        <source>LIST TAG NUMBER = 0</source>
        <translation>PARAMETERNUMMER IN DER LISTE = 0</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is not a valid number. Use &quot;%2&quot; as the decimal separator; &quot;%3&quot; may only separate groups of three digits.</source>
        <translation>Die Eingabe „%1“ ist keine gültige Zahl. Verwenden Sie „%2“ als Dezimaltrennzeichen; „%3“ darf nur Gruppen von drei Ziffern trennen.</translation>
    </message>
    <message>
        <source>Save project before closing?</source>
        <comment>IDS_21</comment>
        <translation>Projekt vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Restore default values for advanced mode, continue?</source>
        <comment>IDS_33</comment>
        <translation>Standardwerte des erweiterten Modus wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_48</comment>
        <translation>Eine Analyse einer Pumpenanwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine neue Analyse einer Ventilatoranwendung beginnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_49</comment>
        <translation>Eine Analyse einer Ventilatoranwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine neue Analyse einer Ventilatoranwendung beginnen?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_50</comment>
        <translation>Eine Analyse einer Pumpenanwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine neue Analyse einer Pumpenanwendung beginnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_51</comment>
        <translation>Eine Analyse einer Ventilatoranwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine neue Analyse einer Pumpenanwendung beginnen?</translation>
    </message>
    <message>
        <source> Fan Application &gt; Project: </source>
        <comment>IDS_56</comment>
        <translation> Ventilatoranwendung &gt; Projekt: </translation>
    </message>
    <message>
        <source> Pump Application &gt; Project: </source>
        <comment>IDS_57</comment>
        <translation> Pumpenanwendung &gt; Projekt: </translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89</comment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>in wg</source>
        <translation>Zoll WS</translation>
    </message>
    <message>
        <source>cm wg</source>
        <translation>cm WS</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>mBar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>cfm</source>
        <translation>ft³/min</translation>
    </message>
    <message>
        <source>m3/min</source>
        <translation>m³/min</translation>
    </message>
    <message>
        <source>m3/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>l/s</source>
        <translation>l/s</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>m3/s</source>
        <translation>m³/s</translation>
    </message>
    <message>
        <source>PSI</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>ft wg</source>
        <translation>Fuß WS</translation>
    </message>
    <message>
        <source>m wg</source>
        <translation>m WS</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>GPM</source>
        <translation>gal/min</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>hp</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>Kundeninformationen</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>Comparison and Costs</source>
        <translation>Vergleich und Kosten</translation>
    </message>
    <message>
        <source>Energy Calculations</source>
        <translation>Energieberechnungen</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Energieeinsparungen</translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation>Bericht der Energieanalyse</translation>
    </message>
    <message>
        <source>Other (enter name)</source>
        <translation>Sonstiges (Namen eingeben)</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Initial Cost, Comparison System</source>
        <translation>Anschaffungskosten, Vergleichssystem</translation>
    </message>
    <message>
        <source>Initial Costs, Drive System</source>
        <translation>Anschaffungskosten, FU-System</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Annual Costs, Comparison System</source>
        <translation>Jahreskosten, Vergleichssystem</translation>
    </message>
    <message>
        <source>Annual Costs, Drive System</source>
        <translation>Jahreskosten, FU-System</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Choose the conventional flow control that the variable speed drive is compared with.</source>
        <translation>Wählen Sie die herkömmliche Volumenstromregelung, mit der der Frequenzumrichter verglichen wird.</translation>
    </message>
    <message>
        <source>Constant Volume</source>
        <translation>Konstanter Volumenstrom</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>Ein-/Aus-Betrieb</translation>
    </message>
    <message>
        <source>Flow Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Inlet Guide Vanes</source>
        <translation>Eintrittsleitschaufeln</translation>
    </message>
    <message>
        <source>Outlet Dampers</source>
        <translation>Austrittsdrosselklappen</translation>
    </message>
    <message>
        <source>Restore Default Values</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation>Adresse 1:</translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation>Adresse 2:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>PLZ/Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Analysis prepared for</source>
        <translation>Analyse erstellt für</translation>
    </message>
    <message>
        <source>The customer information and the project name appear in the heading of the energy analysis report. All fields are optional.</source>
        <translation>Die Kundeninformationen und der Projektname erscheinen im Kopf des Berichts der Energieanalyse. Alle Felder sind freiwillig.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Comparison System</source>
        <translation>Vergleichssystem</translation>
    </message>
    <message>
        <source>AC Drive</source>
        <translation>FU</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Fluss (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <translation>Zeit (Std.)</translation>
    </message>
    <message>
        <source>Power (kW)</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <translation>Energie (kWh/Jahr)</translation>
    </message>
    <message>
        <source>Electrical input power at each flow step and the annual energy spent there, weighted with the duty cycle, for the comparison system and for the AC drive.</source>
        <translation>Elektrische Leistungsaufnahme in jeder Volumenstromstufe und die dort jährlich verbrauchte Energie, gewichtet mit dem Arbeitszyklus, für das Vergleichssystem und für den Frequenzumrichter.</translation>
    </message>
    <message>
        <source>Power Graphs</source>
        <translation>Leistungsdiagramme</translation>
    </message>
    <message>
        <source>Annual Energy Graphs</source>
        <translation>Diagramme des Jahresenergiebedarfs</translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <translation>Individuelle Systemkosten</translation>
    </message>
    <message>
        <source>Initial Cost:</source>
        <translation>Anschaffungskosten:</translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Other Annual Cost:</source>
        <translation>Sonstige Jahreskosten:</translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation>FU-System</translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation>FU-Kosten:</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <translation>Kostenvergleich Frequenzumrichtersystem</translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <translation>Nettokosteneinsparungen</translation>
    </message>
    <message>
        <source>Drive System Inc. Initial Cost:</source>
        <translation>Mehrkosten der Anschaffung des FU-Systems:</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation>Energiesparprämie:</translation>
    </message>
    <message>
        <source>Annual Energy Cost Savings:</source>
        <translation>Jährliche Energiekosteneinsparung:</translation>
    </message>
    <message>
        <source>Other Annual Cost Savings:</source>
        <translation>Sonstige jährliche Kosteneinsparung:</translation>
    </message>
    <message>
        <source>* Initial cost includes drive cost</source>
        <translation>* Anschaffungskosten einschließlich FU-Kosten</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <translation>Kosteneinsparungen</translation>
    </message>
    <message>
        <source>Simple Payback Time:</source>
        <translation>Einfache Amortisationszeit:</translation>
    </message>
    <message>
        <source>The costs of both systems, the savings of the AC drive against the comparison system and the simple payback time of the drive.</source>
        <translation>Die Kosten beider Systeme, die Einsparungen des Frequenzumrichters gegenüber dem Vergleichssystem und die einfache Amortisationszeit des Frequenzumrichters.</translation>
    </message>
    <message>
        <source>Payback Graph</source>
        <translation>Amortisationsdiagramm</translation>
    </message>
    <message>
        <source>Power Required</source>
        <translation>Leistungsbedarf</translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <translation>Jährlicher Energiebedarf</translation>
    </message>
    <message>
        <source>Payback</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Select maximum range</source>
        <translation>Größter Zeitraum</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Einsparungen</translation>
    </message>
    <message>
        <source>Cumulative Savings</source>
        <translation>Kumulierte Einsparungen</translation>
    </message>
    <message>
        <source>Fan and Control Curve</source>
        <translation>Ventilator- und Regelkurve</translation>
    </message>
    <message>
        <source>Fan and Control Curve Data</source>
        <translation>Daten der Ventilator- und Regelkurve</translation>
    </message>
    <message>
        <source>Flow (cfm)</source>
        <translation>Volumenstrom (ft³/min)</translation>
    </message>
    <message>
        <source>Pressure (in. wg)</source>
        <translation>Druck (Zoll WS)</translation>
    </message>
    <message>
        <source>Control Curve</source>
        <translation>Regelkurve</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Surge Line</source>
        <translation>Pumpgrenze</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Show help for this step</source>
        <translation>Hilfe zu diesem Schritt zeigen</translation>
    </message>
    <message>
        <source>Follow each step to complete your Ampelon® Analysis.</source>
        <translation>Folgen Sie den Schritten der Reihe nach, um Ihre Ampelon®-Analyse abzuschließen.</translation>
    </message>
    <message>
        <source>Steps are indicated by a black number inside a yellow box.</source>
        <translation>Die Schritte sind mit einer schwarzen Zahl in einem gelben Kästchen gekennzeichnet.</translation>
    </message>
    <message>
        <source>Show introduction screen</source>
        <translation>Einführungsbildschirm zeigen</translation>
    </message>
    <message>
        <source>&amp;Cancel Analysis</source>
        <translation>Analyse &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Continue to Step 1.</source>
        <translation>&amp;Weiter zu Schritt 1.</translation>
    </message>
    <message>
        <source>Select Comparison System</source>
        <translation>Vergleichssystem wählen</translation>
    </message>
    <message>
        <source>Initial and Annual Costs</source>
        <translation>Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>Save, Print, E-mail or Export Analysis Report</source>
        <translation>Bericht der Analyse speichern, drucken, per E-Mail senden oder exportieren</translation>
    </message>
    <message>
        <source>Preview energy analysis report</source>
        <translation>Vorschau des Berichts der Energieanalyse</translation>
    </message>
    <message>
        <source>Print energy analysis report</source>
        <translation>Bericht der Energieanalyse drucken</translation>
    </message>
    <message>
        <source>Export energy analysis report</source>
        <translation>Bericht der Energieanalyse exportieren</translation>
    </message>
    <message>
        <source>Email energy analysis report</source>
        <translation>Bericht der Energieanalyse per E-Mail senden</translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation>Analyse &amp;speichern</translation>
    </message>
    <message>
        <source>Save the analysis to a file.</source>
        <translation>Die Analyse in einer Datei speichern.</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Show the graphs of the analysis.</source>
        <translation>Die Diagramme der Analyse zeigen.</translation>
    </message>
    <message>
        <source>&amp;Edit Report</source>
        <translation>Bericht &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Set the company logo, the company address and the &quot;Prepared by&quot; lines of the report.</source>
        <translation>Firmenlogo, Firmenanschrift und die Zeilen „Erstellt von“ des Berichts festlegen.</translation>
    </message>
    <message>
        <source>Fan/Control Curve</source>
        <translation>Ventilator-/Regelkurve</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Simple Payback</source>
        <translation>Einfache Amortisation</translation>
    </message>
    <message>
        <source>Energy analysis report</source>
        <translation>Bericht der Energieanalyse</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Charts in the report</source>
        <translation>Diagramme im Bericht</translation>
    </message>
    <message>
        <source>The payback chart is included only when a drive cost is entered.</source>
        <translation>Das Amortisationsdiagramm erscheint nur, wenn FU-Kosten eingegeben sind.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Fan Curve</source>
        <translation>Ventilatorkennlinie</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Fan curve point 1:</source>
        <translation>Punkt 1 der Ventilatorkennlinie:</translation>
    </message>
    <message>
        <source>Design point:</source>
        <translation>Auslegungspunkt:</translation>
    </message>
    <message>
        <source>Fan curve point 2:</source>
        <translation>Punkt 2 der Ventilatorkennlinie:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Anfangspunkt:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Endpunkt:</translation>
    </message>
    <message>
        <source>The fan curve at point 1 is horizontal</source>
        <translation>Die Ventilatorkennlinie verläuft in Punkt 1 waagerecht</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Enter the design point flow; the efficiency follows from it</source>
        <translation>Volumenstrom im Auslegungspunkt eingeben; der Wirkungsgrad folgt daraus</translation>
    </message>
    <message>
        <source>Enter the design point efficiency; the flow follows from it</source>
        <translation>Wirkungsgrad im Auslegungspunkt eingeben; der Volumenstrom folgt daraus</translation>
    </message>
    <message>
        <source>Peak efficiency:</source>
        <translation>Spitzenwirkungsgrad:</translation>
    </message>
    <message>
        <source>Additional point:</source>
        <translation>Zusatzpunkt:</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Kontrolle:</translation>
    </message>
    <message>
        <source>Fan Curve Data</source>
        <translation>Daten der Ventilatorkennlinie</translation>
    </message>
    <message>
        <source>For the design point, enter the value whose button is selected; the other value is computed from the shaft power and the design head.</source>
        <translation>Geben Sie für den Auslegungspunkt den Wert ein, dessen Schaltfläche gewählt ist; der andere Wert wird aus der Wellenleistung und der Auslegungsförderhöhe berechnet.</translation>
    </message>
    <message>
        <source>Click to enlarge the graph</source>
        <translation>Klicken, um das Diagramm zu vergrößern</translation>
    </message>
    <message>
        <source>Zoom Graph</source>
        <translation>Diagramm vergrößern</translation>
    </message>
    <message>
        <source>&amp;Go Back to Step 2.</source>
        <translation>&amp;Zurück zu Schritt 2.</translation>
    </message>
    <message>
        <source>&amp;Go Back to Advanced Mode</source>
        <translation>&amp;Zurück zum erweiterten Modus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Operating Time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation>Stunden pro Tag:</translation>
    </message>
    <message>
        <source>Days per week:</source>
        <translation>Tage pro Woche:</translation>
    </message>
    <message>
        <source>Weeks per year:</source>
        <translation>Wochen pro Jahr:</translation>
    </message>
    <message>
        <source>Operating time:</source>
        <translation>Betriebszeit:</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Pump Curve</source>
        <translation>Pumpenkennlinie</translation>
    </message>
    <message>
        <source>Pump Curve Data</source>
        <translation>Daten der Pumpenkennlinie</translation>
    </message>
    <message>
        <source>Pump and Control Curve Data</source>
        <translation>Daten der Pumpen- und Regelkurve</translation>
    </message>
    <message>
        <source>Pump curve point 1:</source>
        <translation>Punkt 1 der Pumpenkennlinie:</translation>
    </message>
    <message>
        <source>Pump curve point 2:</source>
        <translation>Punkt 2 der Pumpenkennlinie:</translation>
    </message>
    <message>
        <source>The pump curve at point 1 is horizontal</source>
        <translation>Die Pumpenkennlinie verläuft in Punkt 1 waagerecht</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Design Head:</source>
        <translation>Auslegungsförderhöhe:</translation>
    </message>
    <message>
        <source>Set Point Static Head:</source>
        <translation>Statische Sollwert-Förderhöhe:</translation>
    </message>
    <message>
        <source>Removed Pressure Drop:</source>
        <translation>Entfallender Druckverlust:</translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <translation>Wellenleistung:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency:</source>
        <translation>Motorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Drive Power:</source>
        <translation>FU-Leistung:</translation>
    </message>
    <message>
        <source>Drive Efficiency:</source>
        <translation>FU-Wirkungsgrad:</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elektrizität</translation>
    </message>
    <message>
        <source>Cost per kWh:</source>
        <translation>Kosten pro kWh:</translation>
    </message>
    <message>
        <source>Hours per year:</source>
        <translation>Stunden pro Jahr:</translation>
    </message>
    <message>
        <source>Click to enter the fan and control curve data</source>
        <translation>Klicken, um die Daten der Ventilator- und Regelkurve einzugeben</translation>
    </message>
    <message>
        <source>Click to edit the duty cycle</source>
        <translation>Klicken, um den Arbeitszyklus zu bearbeiten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>The Design Head and Static Head Set Point entry are out of range! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_01</comment>
        <translation>Auslegungsförderhöhe und statische Sollwert-Förderhöhe liegen außerhalb des zulässigen Bereichs! Bitte geben Sie Auslegungsförderhöhe und statische Sollwert-Förderhöhe neu ein.</translation>
    </message>
    <message>
        <source>The Design Head must be greater than the removed pressure drop! Please re-enter the Design Head or Removed Pressure drop.</source>
        <comment>IDS_02</comment>
        <translation>Die Auslegungsförderhöhe muss größer sein als der entfallende Druckverlust! Bitte geben Sie die Auslegungsförderhöhe oder den entfallenden Druckverlust neu ein.</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_03</comment>
        <translation>Die statische Sollwert-Förderhöhe muss kleiner als die Auslegungsförderhöhe oder gleich ihr sein! Bitte geben Sie Auslegungsförderhöhe und statische Sollwert-Förderhöhe neu ein.</translation>
    </message>
    <message>
        <source>Motor Power must be greater or equal to the Shaft Power! Please re-enter Motor Power and Shaft Power.</source>
        <comment>IDS_04</comment>
        <translation>Die Motorleistung muss größer als die Wellenleistung oder gleich ihr sein! Bitte geben Sie Motorleistung und Wellenleistung neu ein.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Shaft Power! Please re-enter Drive Power and Shaft Power.</source>
        <comment>IDS_05</comment>
        <translation>Die FU-Leistung muss größer als die Wellenleistung oder gleich ihr sein! Bitte geben Sie FU-Leistung und Wellenleistung neu ein.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Motor Power! Please re-enter Drive Power or Motor Power.</source>
        <comment>IDS_06</comment>
        <translation>Die FU-Leistung muss größer als die Motorleistung oder gleich ihr sein! Bitte geben Sie die FU-Leistung oder die Motorleistung neu ein.</translation>
    </message>
    <message>
        <source>The End point currently falls below the design point flow, as a result the End point will be reset to twice the design point flow.</source>
        <comment>IDS_10</comment>
        <translation>Der Endpunkt liegt unter dem Volumenstrom im Auslegungspunkt; er wird daher auf den doppelten Volumenstrom im Auslegungspunkt gesetzt.</translation>
    </message>
    <message>
        <source>Flow for Point 1 must be less than the Design Point Flow when curve is horizontal at point 1</source>
        <comment>IDS_60</comment>
        <translation>Der Volumenstrom in Punkt 1 muss kleiner sein als der Volumenstrom im Auslegungspunkt, wenn die Kennlinie in Punkt 1 waagerecht verläuft</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_61</comment>
        <translation>Der Volumenstrom in Punkt 1 und im Auslegungspunkt sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Point 2 are equal but the pressure values are different!</source>
        <comment>IDS_62</comment>
        <translation>Der Volumenstrom in Punkt 1 und in Punkt 2 sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 2 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_63</comment>
        <translation>Der Volumenstrom in Punkt 2 und im Auslegungspunkt sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 2 cannot be equal to the Design Point Flow!</source>
        <comment>IDS_64</comment>
        <translation>Der Volumenstrom in Punkt 2 darf nicht gleich dem Volumenstrom im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Point 1 is greater than the Design Flow, Pressure Point 1 must be less than the Design Flow Pressure!</source>
        <comment>IDS_65</comment>
        <translation>Der Volumenstrom in Punkt 1 ist größer als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 1 kleiner sein als der Druck beim Auslegungsvolumenstrom!</translation>
    </message>
    <message>
        <source>Flow Point 2 is greater than the Design Flow, Pressure Point 2 must be less than the Design Flow Pressure!</source>
        <comment>IDS_66</comment>
        <translation>Der Volumenstrom in Punkt 2 ist größer als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 2 kleiner sein als der Druck beim Auslegungsvolumenstrom!</translation>
    </message>
    <message>
        <source>Flow Point 1 is smaller than the Design Flow, Pressure Point 1 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_67</comment>
        <translation>Der Volumenstrom in Punkt 1 ist kleiner als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 1 größer sein als der Druck beim Auslegungsvolumenstrom!</translation>
    </message>
    <message>
        <source>Flow Point 2 is smaller than the Design Flow, Pressure Point 2 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_68</comment>
        <translation>Der Volumenstrom in Punkt 2 ist kleiner als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 2 größer sein als der Druck beim Auslegungsvolumenstrom!</translation>
    </message>
    <message>
        <source>Flow Design Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_69</comment>
        <translation>Der Volumenstrom im Auslegungspunkt und beim Spitzenwirkungsgrad sind gleich, die Wirkungsgrade aber verschieden!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency!</source>
        <comment>IDS_70</comment>
        <translation>Der Spitzenwirkungsgrad muss größer als der Wirkungsgrad im Auslegungspunkt oder gleich ihm sein!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_71</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt ist größer als der Spitzenwirkungsgrad!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_72</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt ist größer als der Spitzenwirkungsgrad!</translation>
    </message>
    <message>
        <source>Addition Flow Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_73</comment>
        <translation>Der Volumenstrom im Zusatzpunkt und beim Spitzenwirkungsgrad sind gleich, die Wirkungsgrade aber verschieden!</translation>
    </message>
    <message>
        <source>Additional Efficiency Point must be smaller or equal to the Peak Efficiency!</source>
        <comment>IDS_74</comment>
        <translation>Der Wirkungsgrad im Zusatzpunkt muss kleiner als der Spitzenwirkungsgrad oder gleich ihm sein!</translation>
    </message>
    <message>
        <source>The Efficiency at the additional point must be greater than or equal to half of the Peak Efficiency!</source>
        <comment>IDS_75</comment>
        <translation>Der Wirkungsgrad im Zusatzpunkt muss mindestens halb so groß sein wie der Spitzenwirkungsgrad!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency</source>
        <comment>IDS_76</comment>
        <translation>Der Spitzenwirkungsgrad muss größer als der Wirkungsgrad im Auslegungspunkt oder gleich ihm sein</translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle percentages before proceeding.</source>
        <comment>IDS_14</comment>
        <translation>Die eingegebenen Prozentwerte des Arbeitszyklus ergeben zusammen nicht 100 %. Bitte passen Sie die Prozentwerte an, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to go to the duty cycle screen.</source>
        <comment>IDS_20</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um zum Arbeitszyklus zu gelangen.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to continue to the next step.</source>
        <comment>IDS_22</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um zum nächsten Schritt zu gelangen.</translation>
    </message>
    <message>
        <source>Restore default values for Step 2, continue?</source>
        <comment>IDS_23</comment>
        <translation>Standardwerte für Schritt 2 wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to activate the advanced mode.</source>
        <comment>IDS_24</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um den erweiterten Modus einzuschalten.</translation>
    </message>
    <message>
        <source>Restore default values for Step 4, continue?</source>
        <comment>IDS_29</comment>
        <translation>Standardwerte für Schritt 4 wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>Restore default values for duty cycle fields, continue?</source>
        <comment>IDS_32</comment>
        <translation>Standardwerte der Felder des Arbeitszyklus wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>Phone: </source>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Constant Volume System</source>
        <translation>System mit konstantem Volumenstrom</translation>
    </message>
    <message>
        <source>Cycling System</source>
        <translation>System mit Ein-/Aus-Betrieb</translation>
    </message>
    <message>
        <source>Outlet Damper System</source>
        <translation>System mit Austrittsdrosselklappe</translation>
    </message>
    <message>
        <source>Throttling Valve System</source>
        <translation>System mit Drosselventil</translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <translation>System mit Eintrittsleitschaufeln</translation>
    </message>
    <message>
        <source> * = System Design Limits</source>
        <translation> * = außerhalb der Auslegungsgrenzen des Systems</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Static Head Set Point.</source>
        <comment>IDS_15</comment>
        <translation>Die statische Sollwert-Förderhöhe muss kleiner als die Auslegungsförderhöhe oder gleich ihr sein! Bitte geben Sie die statische Sollwert-Förderhöhe neu ein.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_16</comment>
        <translation>Die eingegebenen Systemdaten sind ungültig! Bitte geben Sie die Systemdaten neu ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_17</comment>
        <translation>Die eingegebenen Systemdaten sind ungültig! Bitte geben Sie die Systemdaten neu ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_18</comment>
        <translation>Die eingegebenen Daten sind ungültig! Bitte passen Sie Ihre Daten an.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_19</comment>
        <translation>Die eingegebenen Daten sind ungültig! Bitte passen Sie Ihre Daten an.</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_25</comment>
        <translation>Der Endpunkt der Kennlinie muss größer sein als der Anfangspunkt.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_26</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt wurde auf den Spitzenwirkungsgrad begrenzt!</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_27</comment>
        <translation>Der Endpunkt der Kennlinie muss größer sein als der Anfangspunkt.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_28</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt wurde auf den Spitzenwirkungsgrad begrenzt!</translation>
    </message>
    <message>
        <source>More than 5 years</source>
        <comment>IDS_90</comment>
        <translation>Mehr als 5 Jahre</translation>
    </message>
    <message>
        <source>Immediate</source>
        <comment>IDS_91</comment>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Hours / Year</source>
        <comment>IDS_92</comment>
        <translation>Stunden / Jahr</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <comment>IDS_93</comment>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_38</comment>
        <translation>Eine Analyse einer Pumpenanwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_39</comment>
        <translation>Eine Analyse einer Ventilatoranwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_11</comment>
        <translation>Eine Analyse einer Pumpenanwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_12</comment>
        <translation>Eine Analyse einer Ventilatoranwendung ist geöffnet! Möchten Sie diese Analyse speichern, bevor Sie eine gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <comment>IDS_13</comment>
        <translation>Die Datei ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_40</comment>
        <translation>Dieser Befehl ist nur bei geöffnetem Projekt verfügbar.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_41</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um diese Analyse zu speichern.</translation>
    </message>
    <message>
        <source>In order to save a file a project has to be active!</source>
        <comment>IDS_43</comment>
        <translation>Zum Speichern einer Datei muss ein Projekt geöffnet sein!</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_44</comment>
        <translation>Dieser Befehl ist nur bei geöffnetem Projekt verfügbar.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_45</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um diese Analyse zu speichern.</translation>
    </message>
    <message>
        <source>File already exists! Do you want to replace it?</source>
        <comment>IDS_46</comment>
        <translation> – die Datei ist bereits vorhanden! Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC;*.HEA)|*.DMC;*.HEA|</source>
        <comment>IDS_100</comment>
        <translation>Ampelon-Dateien (*.DMC;*.HEA)|*.DMC;*.HEA|</translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC)|*.DMC|</source>
        <comment>IDS_101</comment>
        <translation>Ampelon-Dateien (*.DMC)|*.DMC|</translation>
    </message>
    <message>
        <source>The program ended unexpectedly. Open the analysis it saved?</source>
        <comment>IDS_94</comment>
        <translation>Das Programm wurde unerwartet beendet. Die dabei gesicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>Invalid graphic format, company logo not loaded !</source>
        <comment>IDS_LOGO</comment>
        <translation>Ungültiges Grafikformat, das Firmenlogo wurde nicht geladen!</translation>
    </message>
    <message>
        <source>The printer you are trying to use is currently not available. Use &quot;Printer Setup&quot; to select a different printer.</source>
        <comment>IDS_30</comment>
        <translation>Der gewählte Drucker ist zurzeit nicht verfügbar. Wählen Sie mit „Druckereinrichtung“ einen anderen Drucker.</translation>
    </message>
    <message>
        <source>Your default printer is currently unavailable. Please install or select another printer inside the Windows control panel.</source>
        <comment>IDS_31</comment>
        <translation>Ihr Standarddrucker ist zurzeit nicht verfügbar. Bitte installieren oder wählen Sie in der Systemsteuerung einen anderen Drucker.</translation>
    </message>
    <message>
        <source>An error occurred while printing.</source>
        <comment>IDS_34</comment>
        <translation>Beim Drucken ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while previewing.</source>
        <comment>IDS_35</comment>
        <translation>Bei der Vorschau ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <comment>IDS_36</comment>
        <translation>Beim Exportieren ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while e-mailing.</source>
        <comment>IDS_37</comment>
        <translation>Beim Senden per E-Mail ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Print the fan and control curve graph of step 2</source>
        <translation>Das Diagramm der Ventilator- und Regelkurve aus Schritt 2 drucken</translation>
    </message>
    <message>
        <source>Ampelon® Report</source>
        <comment>IDS_88</comment>
        <translation>Ampelon®-Bericht</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail attachment. No e-mail was created.</source>
        <comment>IDS_MAILATTACHMENT</comment>
        <translation>Der Bericht konnte nicht als E-Mail-Anhang geschrieben werden. Es wurde keine E-Mail erstellt.</translation>
    </message>
    <message>
        <source>No e-mail program could be started to send the report. No e-mail was created.</source>
        <comment>IDS_MAILCLIENT</comment>
        <translation>Es konnte kein E-Mail-Programm gestartet werden, um den Bericht zu senden. Es wurde keine E-Mail erstellt.</translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89_FRACTION</comment>
        <translation>Jahre</translation>
    </message>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>The curve data was reset to its defaults because the design head or the shaft power changed.</source>
        <translation>Die Kennliniendaten wurden auf die Standardwerte zurückgesetzt, weil sich die Auslegungsförderhöhe oder die Wellenleistung geändert hat.</translation>
    </message>
    <message>
        <source>The design point efficiency, %1 %, is below half of the peak efficiency (%2 %).</source>
        <translation>Der Wirkungsgrad im Auslegungspunkt, %1 %, liegt unter der Hälfte des Spitzenwirkungsgrads (%2 %).</translation>
    </message>
    <message>
        <source>This shaft power cannot give the design head at the design flow: it would take an efficiency of %1 %.</source>
        <translation>Mit dieser Wellenleistung ist die Auslegungsförderhöhe beim Auslegungsvolumenstrom nicht erreichbar: Dafür wäre ein Wirkungsgrad von %1 % nötig.</translation>
    </message>
    <message>
        <source>The curve points give a negative pressure, %1 %2, at a flow of %3 %4.</source>
        <translation>Die Kennlinienpunkte ergeben einen negativen Druck, %1 %2, bei einem Volumenstrom von %3 %4.</translation>
    </message>
    <message>
        <source>The drive power (%1 %3) is smaller than the motor power (%2 %3).</source>
        <translation>Die Umrichterleistung (%1 %3) ist kleiner als die Motorleistung (%2 %3).</translation>
    </message>
    <message>
        <source>Please check these figures:</source>
        <translation>Bitte prüfen Sie diese Werte:</translation>
    </message>
    <message>
        <source>No e-mail program could be opened. Our address is:
%1</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden. Unsere Adresse:
%1</translation>
    </message>
    <message>
        <source>No web browser could be opened. Our web site is:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Unsere Website:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Berichtsvorschau</translation>
    </message>
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Properties</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>руб</source>
        <comment>IDS_01</comment>
        <translation>руб</translation>
    </message>
    <message>
        <source>1: Preferences</source>
        <translation>1: Voreinstellungen</translation>
    </message>
    <message>
        <source>Program Preferences:</source>
        <translation>Programmvoreinstellungen:</translation>
    </message>
    <message>
        <source>Introduction screen</source>
        <translation>Einführungsbildschirm</translation>
    </message>
    <message>
        <source>Show program setup overview before start of a new analysis</source>
        <translation>Übersicht der Programmeinstellungen vor dem Start einer neuen Analyse zeigen</translation>
    </message>
    <message>
        <source>Show thumbnails on report preview</source>
        <translation>Miniaturansichten in der Berichtsvorschau zeigen</translation>
    </message>
    <message>
        <source>Show export option selection</source>
        <translation>Auswahl der Exportoptionen zeigen</translation>
    </message>
    <message>
        <source>Microsoft Outlook Installed, use Outlook to e-mail reports</source>
        <translation>Microsoft Outlook installiert: Berichte mit Outlook per E-Mail senden</translation>
    </message>
    <message>
        <source>2: Report Layout</source>
        <translation>2: Berichtslayout</translation>
    </message>
    <message>
        <source>Custom Logo Filename</source>
        <translation>Dateiname des eigenen Logos</translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation>Firmenlogo &amp;ansehen/wählen</translation>
    </message>
    <message>
        <source>Click here to view or select the company logo</source>
        <translation>Hier klicken, um das Firmenlogo anzusehen oder zu wählen</translation>
    </message>
    <message>
        <source>Company Address Information:</source>
        <translation>Firmenanschrift:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>3: Engineering Units</source>
        <translation>3: Technische Einheiten</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Ventilatoranwendung</translation>
    </message>
    <message>
        <source> Pressure Units </source>
        <translation> Druckeinheiten </translation>
    </message>
    <message>
        <source> Flow Units </source>
        <translation> Volumenstromeinheiten </translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>4. Currency</source>
        <translation>4. Währung</translation>
    </message>
    <message>
        <source>Program Currency</source>
        <translation>Programmwährung</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Eigene Währung</translation>
    </message>
    <message>
        <source>5. Unit Notation</source>
        <translation>5. Zahlenschreibweise</translation>
    </message>
    <message>
        <source>Program number notation</source>
        <translation>Zahlenschreibweise des Programms</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Based on control panel settings.</source>
        <translation>Nach den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>Use comma to indicated thousands and point to indicate start of decimals.</source>
        <translation>Komma trennt die Tausender, Punkt die Nachkommastellen.</translation>
    </message>
    <message>
        <source>Use point to indicated Thousands and comma to indicate start of decimals.</source>
        <translation>Punkt trennt die Tausender, Komma die Nachkommastellen.</translation>
    </message>
    <message>
        <source>* Can only be changed from the main menu</source>
        <translation>* Nur im Hauptmenü änderbar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Speichern und schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOVRV</name>
    <message>
        <source>Ampelon Report</source>
        <comment>ReportTitle</comment>
        <translation>Ampelon Bericht</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>QRLabel21</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ToLabel</comment>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Prepared By:</source>
        <comment>PreparedByLabel</comment>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Project:</source>
        <comment>QRLabel23</comment>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>System Data</source>
        <comment>gtQRLabel10</comment>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <comment>COMPLABEL</comment>
        <translation>Eintrittsleitschaufelsystem</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>gtQRLabel16</comment>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>AC Drive</source>
        <comment>gtQRLabel15</comment>
        <translation>FU</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>FL1</comment>
        <translation>Fluss (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>TL1</comment>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <comment>TL2</comment>
        <translation>Zeit (Std.)</translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel12</comment>
        <translation>kW-h/Jahr</translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel14</comment>
        <translation>kW-h/Jahr</translation>
    </message>
    <message>
        <source>AC Motor Data</source>
        <comment>gtQRLabel7</comment>
        <translation>AC-Motordaten:</translation>
    </message>
    <message>
        <source>Drive Data</source>
        <comment>gtQRLabel8</comment>
        <translation>FU-daten:</translation>
    </message>
    <message>
        <source>Electricity</source>
        <comment>gtQRLabel9</comment>
        <translation>Elektrizität</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>DUTYCYCLE2</comment>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>kW-hr/yr savings:</source>
        <comment>gtQRLabel2</comment>
        <translation>kWh-Einsparungen/h:</translation>
    </message>
    <message>
        <source>* = Design System Limit</source>
        <comment>SURGELABELREP</comment>
        <translation>* = Auslegungssystemgrenze</translation>
    </message>
    <message>
        <source>Annual cost savings:</source>
        <comment>gtQRLabel11</comment>
        <translation>Jährliche Kosteneinsparungen:</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <comment>EnergyLabel01</comment>
        <translation>Energieeinsparungen</translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <comment>EnergyLabel02</comment>
        <translation>Individuelle Systemkosten</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel03</comment>
        <translation>Kostenvergleich Frequenzumrichtersystem</translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <comment>EnergyLabel04</comment>
        <translation>Nettokosteneinsparungen</translation>
    </message>
    <message>
        <source>Drive System</source>
        <comment>EnergyLabel07</comment>
        <translation>FU-System</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel05</comment>
        <translation>Kostenvergleich Frequenzumrichtersystem</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <comment>EnergyLabel06</comment>
        <translation>Kosteneinsparungen</translation>
    </message>
    <message>
        <source>Calculations are based on the data available. Velmora assumes no responsibility for the accuracy of the supplied data or the resulting report.</source>
        <comment>gtQRLabel17</comment>
        <translation>Berechnungen basieren auf verfügbaren Daten. Velmora übernimmt keine Verantw. f. d. Genauigkeit d. bereitgest. Daten o. d. result. Berichts.</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>gtQRLabel18</comment>
        <translation>Details zu Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <comment>NotDefinedLabel</comment>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <comment>DriveCostLabel</comment>
        <translation>FU-kosten</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <comment>IncentiveLabel</comment>
        <translation>Energiesparprämie:</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL01</comment>
        <translation>Details zu Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL02</comment>
        <translation>Details zu Anschaffungs- und Jahreskosten: Frequenzumrichter</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T01</comment>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T02</comment>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL03</comment>
        <translation>Details zu Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL04</comment>
        <translation>Details zu Anschaffungs- und Jahreskosten: Frequenzumrichter</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T03</comment>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T04</comment>
        <translation>Summe:</translation>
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
        <translation> außerhalb des zulässigen Bereichs!</translation>
    </message>
    <message>
        <source>Minimum: </source>
        <comment>IDS_2</comment>
        <translation>Minimum: </translation>
    </message>
    <message>
        <source>Maximum: </source>
        <comment>IDS_3</comment>
        <translation>Maximum: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <comment>IDS_4</comment>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Parameter in file not found!</source>
        <comment>IDS_5</comment>
        <translation>Parameter der Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Line/Parameter # out of range!</source>
        <comment>IDS_6</comment>
        <translation>Zeilen-/Parameternummer außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Error in line : </source>
        <comment>IDS_8</comment>
        <translation>Fehler in Zeile: </translation>
    </message>
    <message>
        <source>Application Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_9</comment>
        <translation>Die Anwendungsangaben fehlen oder sind falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Curve Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_10</comment>
        <translation>Die Kennlinienangaben fehlen oder sind falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Pressure Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_11</comment>
        <translation>Die Angabe der Druckeinheit fehlt oder ist falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Flow Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_12</comment>
        <translation>Die Angabe der Volumenstromeinheit fehlt oder ist falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Power Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_13</comment>
        <translation>Die Angabe der Leistungseinheit fehlt oder ist falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Currency Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_14</comment>
        <translation>Die Währungsangabe fehlt oder ist falsch! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines with errors</source>
        <comment>IDS_231</comment>
        <translation>
            <numerusform>… und %n weitere Zeile mit Fehlern</numerusform>
            <numerusform>… und %n weitere Zeilen mit Fehlern</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1 MB and cannot be an analysis file.</source>
        <comment>IDS_232</comment>
        <translation>Die Datei ist größer als %1 MB und kann keine Analysedatei sein.</translation>
    </message>
    <message>
        <source>This is a folder, a pipe or a device, not a file: it cannot be opened as an analysis.</source>
        <comment>IDS_233</comment>
        <translation>Dies ist ein Ordner, eine Pipe oder ein Gerät, keine Datei: Es kann nicht als Analyse geöffnet werden.</translation>
    </message>
    <message>
        <source>An error occurred during printing of the report!</source>
        <comment>IDS_126</comment>
        <translation>Beim Drucken des Berichts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Your default printer might not be available at this time.</source>
        <comment>IDS_127</comment>
        <translation>Ihr Standarddrucker ist zurzeit möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please install or select another printer inside the control panel.</source>
        <comment>IDS_128</comment>
        <translation>Bitte installieren oder wählen Sie in der Systemsteuerung einen anderen Drucker.</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF|)</source>
        <comment>IDS_129</comment>
        <translation>PDF-Dateien (*.PDF)|*.PDF|)</translation>
    </message>
    <message>
        <source>Export Report to a PDF File</source>
        <comment>IDS_130</comment>
        <translation>Bericht in eine PDF-Datei exportieren</translation>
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
        <translation>Die angegebene Dateiendung passt nicht zum Exportformat; das Programm ersetzt sie automatisch durch die richtige Endung.</translation>
    </message>
    <message>
        <source> already exists!</source>
        <comment>IDS_135</comment>
        <translation> ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <comment>IDS_136</comment>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>An error occurred exporting the active report!</source>
        <comment>IDS_137</comment>
        <translation>Beim Exportieren des Berichts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred printing or exporting the active report!</source>
        <comment>IDS_221</comment>
        <translation>Beim Drucken oder Exportieren des Berichts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>TXT Files (*.TXT)|*.TXT|)</source>
        <comment>IDS_138</comment>
        <translation>TXT-Dateien (*.TXT)|*.TXT|)</translation>
    </message>
    <message>
        <source>Export Report to a TXT File</source>
        <comment>IDS_139</comment>
        <translation>Bericht in eine TXT-Datei exportieren</translation>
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
        <translation>RTF-Dateien (*.RTF)|*.RTF|)</translation>
    </message>
    <message>
        <source>Export Report to a RTF File</source>
        <comment>IDS_148</comment>
        <translation>Bericht in eine RTF-Datei exportieren</translation>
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
        <translation>XLS-Dateien (*.XLS)|*.XLS|)</translation>
    </message>
    <message>
        <source>Export Report to a XLS File</source>
        <comment>IDS_163</comment>
        <translation>Bericht in eine XLS-Datei exportieren</translation>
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
        <translation>GIF-Dateien (*.GIF)|*.GIF|)</translation>
    </message>
    <message>
        <source>Export Report to a GIF File</source>
        <comment>IDS_172</comment>
        <translation>Bericht in eine GIF-Datei exportieren</translation>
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
        <translation>BMP-Dateien (*.BMP)|*.BMP|)</translation>
    </message>
    <message>
        <source>Export Report to a BMP File</source>
        <comment>IDS_182</comment>
        <translation>Bericht in eine BMP-Datei exportieren</translation>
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
        <translation>EMF-Dateien (*.EMF)|*.EMF|)</translation>
    </message>
    <message>
        <source>Export Report to a EMF File</source>
        <comment>IDS_192</comment>
        <translation>Bericht in eine EMF-Datei exportieren</translation>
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
        <translation>WMF-Dateien (*.WMF)|*.WMF|)</translation>
    </message>
    <message>
        <source>Export Report to a WMF File</source>
        <comment>IDS_202</comment>
        <translation>Bericht in eine WMF-Datei exportieren</translation>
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
        <translation>JPG-Dateien (*.JPG)|*.JPG|)</translation>
    </message>
    <message>
        <source>Export Report to a JPG File</source>
        <comment>IDS_212</comment>
        <translation>Bericht in eine JPG-Datei exportieren</translation>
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
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation>ABBRUCH DURCH BENUTZER</translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation>E-MAIL-FEHLER</translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_25</comment>
        <translation>ANMELDEFEHLER</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_26</comment>
        <translation>DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_27</comment>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_28</comment>
        <translation>ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_29</comment>
        <translation>ZU VIELE SITZUNGEN</translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_30</comment>
        <translation>ZU VIELE DATEIEN</translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_31</comment>
        <translation>ZU VIELE EMPFÄNGER</translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_32</comment>
        <translation>ANHANG NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_33</comment>
        <translation>ANHANG KANN NICHT GEÖFFNET WERDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_34</comment>
        <translation>ANHANG KANN NICHT GESCHRIEBEN WERDEN</translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_35</comment>
        <translation>UNBEKANNTER EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_36</comment>
        <translation>KEINE NACHRICHTEN / UNGÜLTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_37</comment>
        <translation>UNGÜLTIGE NACHRICHT</translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_38</comment>
        <translation>NACHRICHT ZU GROSS</translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_39</comment>
        <translation>UNGÜLTIGE SITZUNG</translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_40</comment>
        <translation>NACHRICHTENTYP NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_41</comment>
        <translation>MEHRDEUTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_42</comment>
        <translation>NACHRICHT WIRD VERWENDET</translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_43</comment>
        <translation>NETZWERKFEHLER</translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_44</comment>
        <translation>UNGÜLTIGE EINGABEFELDER</translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_45</comment>
        <translation>UNGÜLTIGE EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_46</comment>
        <translation>NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_47</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <comment>IDS_48</comment>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_51</comment>
        <translation>E-Mail-Funktion [MAPI] ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_52</comment>
        <translation>Fehler beim Senden der E-Mail [</translation>
    </message>
    <message>
        <source>\Report.pdf</source>
        <comment>IDS_224</comment>
        <translation>\Report.pdf</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Stunden pro Tag</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>Tage pro Woche</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>Wochen pro Jahr</translation>
    </message>
    <message>
        <source>Electricity cost</source>
        <translation>Kosten pro kWh</translation>
    </message>
    <message>
        <source>Motor Power</source>
        <translation>Motorleistung</translation>
    </message>
    <message>
        <source>Motor Efficiency</source>
        <translation>Motorwirkungsgrad</translation>
    </message>
    <message>
        <source>Drive Efficiency</source>
        <translation>FU-Wirkungsgrad</translation>
    </message>
    <message>
        <source>Utility Incentive</source>
        <translation>Energiesparprämie</translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <translation>FU-Kosten</translation>
    </message>
    <message>
        <source>% Time @ 100%</source>
        <translation>Zeitanteil bei 100 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 90%</source>
        <translation>Zeitanteil bei 90 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 80%</source>
        <translation>Zeitanteil bei 80 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 70%</source>
        <translation>Zeitanteil bei 70 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 60%</source>
        <translation>Zeitanteil bei 60 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 50%</source>
        <translation>Zeitanteil bei 50 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 40%</source>
        <translation>Zeitanteil bei 40 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 30%</source>
        <translation>Zeitanteil bei 30 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 20%</source>
        <translation>Zeitanteil bei 20 % Volumenstrom</translation>
    </message>
    <message>
        <source>% Time @ 10%</source>
        <translation>Zeitanteil bei 10 % Volumenstrom</translation>
    </message>
    <message>
        <source>Shaft HP</source>
        <translation>Wellenleistung</translation>
    </message>
    <message>
        <source>Fan Curve Efficiency</source>
        <translation>Wirkungsgrad der Kennlinie</translation>
    </message>
    <message>
        <source>Drive HP</source>
        <translation>FU-Leistung</translation>
    </message>
    <message>
        <source>Installation CI</source>
        <translation>Installation (Anschaffungskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Startup CI</source>
        <translation>Inbetriebnahme (Anschaffungskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Equipment CI</source>
        <translation>Ausrüstung (Anschaffungskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Other 1 CI</source>
        <translation>Sonstiges 1 (Anschaffungskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Other 2 CI</source>
        <translation>Sonstiges 2 (Anschaffungskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Installation DI</source>
        <translation>Installation (Anschaffungskosten, FU-System)</translation>
    </message>
    <message>
        <source>Startup DI</source>
        <translation>Inbetriebnahme (Anschaffungskosten, FU-System)</translation>
    </message>
    <message>
        <source>Equipment DI</source>
        <translation>Ausrüstung (Anschaffungskosten, FU-System)</translation>
    </message>
    <message>
        <source>Other 1 DI</source>
        <translation>Sonstiges 1 (Anschaffungskosten, FU-System)</translation>
    </message>
    <message>
        <source>Other 2 DI</source>
        <translation>Sonstiges 2 (Anschaffungskosten, FU-System)</translation>
    </message>
    <message>
        <source>Maintencance CA</source>
        <translation>Wartung (Jahreskosten)</translation>
    </message>
    <message>
        <source>Other 1 CA</source>
        <translation>Sonstiges 1 (Jahreskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Other 2 CA</source>
        <translation>Sonstiges 2 (Jahreskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Other 3 CA</source>
        <translation>Sonstiges 3 (Jahreskosten, Vergleichssystem)</translation>
    </message>
    <message>
        <source>Other 1 DA</source>
        <translation>Sonstiges 1 (Jahreskosten, FU-System)</translation>
    </message>
    <message>
        <source>Other 2 DA</source>
        <translation>Sonstiges 2 (Jahreskosten, FU-System)</translation>
    </message>
    <message>
        <source>Other 3 DA</source>
        <translation>Sonstiges 3 (Jahreskosten, FU-System)</translation>
    </message>
    <message>
        <source>Fan curve eff. @ design point</source>
        <translation>Wirkungsgrad im Auslegungspunkt</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Peak eff. point</source>
        <translation>Spitzenwirkungsgrad</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add .Peak eff. point</source>
        <translation>Wirkungsgrad im Zusatzpunkt</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Control Curve Eff.</source>
        <translation>Wirkungsgrad der Regelkurve</translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add. Control Curve</source>
        <translation>Wirkungsgrad im Zusatzpunkt der Regelkurve</translation>
    </message>
    <message>
        <source>Design Head</source>
        <translation>Auslegungsförderhöhe</translation>
    </message>
    <message>
        <source>Static Setpoint Head</source>
        <translation>Statische Sollwert-Förderhöhe</translation>
    </message>
    <message>
        <source>Removed Pressure Drop with Drive</source>
        <translation>Entfallender Druckverlust</translation>
    </message>
    <message>
        <source>At Peak Pressure Pressure</source>
        <translation>Druck im Kennlinienpunkt 1</translation>
    </message>
    <message>
        <source>Design Point Pressure</source>
        <translation>Druck im Auslegungspunkt</translation>
    </message>
    <message>
        <source>Add Curve Pressure</source>
        <translation>Druck im Kennlinienpunkt 2</translation>
    </message>
    <message>
        <source>Design Point Flow</source>
        <translation>Volumenstrom im Auslegungspunkt</translation>
    </message>
    <message>
        <source>Peak Eff Point Flow</source>
        <translation>Volumenstrom beim Spitzenwirkungsgrad</translation>
    </message>
    <message>
        <source>Add Eff Point Flow</source>
        <translation>Volumenstrom im Zusatzpunkt</translation>
    </message>
    <message>
        <source>At Peak Pressure Flow</source>
        <translation>Volumenstrom im Kennlinienpunkt 1</translation>
    </message>
    <message>
        <source>Add Curve Flow</source>
        <translation>Volumenstrom im Kennlinienpunkt 2</translation>
    </message>
    <message>
        <source>Curve Start Point</source>
        <translation>Anfangspunkt der Kennlinie</translation>
    </message>
    <message>
        <source>Curve End Point</source>
        <translation>Endpunkt der Kennlinie</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No new file can be made in the folder %1.</source>
        <translation>Im Ordner %1 kann keine neue Datei angelegt werden.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was written.</source>
        <translation>Der Datenträger meldete beim Schreiben der Datei einen Fehler.</translation>
    </message>
    <message>
        <source>The disk could not confirm that it holds the file.</source>
        <translation>Der Datenträger konnte nicht bestätigen, dass er die Datei enthält.</translation>
    </message>
    <message>
        <source>The file could not be closed; the disk may not hold all of it.</source>
        <translation>Die Datei konnte nicht geschlossen werden; möglicherweise ist sie nicht vollständig gespeichert.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is write-protected.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Another program replaced %1 during the save. Its version was kept; save again to replace it.</source>
        <translation>Ein anderes Programm hat %1 während des Speicherns ersetzt. Dessen Version wurde behalten; speichern Sie erneut, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>%1 konnte nicht ersetzt werden.</translation>
    </message>
</context>
<context>
    <name>stDlgsCaptions</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein für alle</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja für &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
