<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pages from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dots per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Ampelon Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Zoom to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the page as wide as the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the page at its real size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the preview (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Energy Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Energy Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Ampelon®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Velmora. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit our website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum size 250 x 100 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APF pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced metafiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>E-mail Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Report File  Attachment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMF Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMF Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to previous screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create e-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEngForm</name>
    <message>
        <source>Program setup overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this overview before start of a new analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select format and press continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File (Adobe Acrobat Reader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF File (MS-Word)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS File (MS-Excel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (Notepad, MS-Word)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF File (Graphics Program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP File (Graphics Program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMF File (Graphics Program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMF File (Graphics Program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG File (Graphics Program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to customize export options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Options (Customize the export output file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Export Procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back to Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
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
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAG NUMBER A1 NOT FOUND!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAG NUMBER EXT A1 NOT FOUND!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIST TAG NUMBER = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is not a valid number. Use &quot;%2&quot; as the decimal separator; &quot;%3&quot; may only separate groups of three digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project before closing?</source>
        <comment>IDS_21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default values for advanced mode, continue?</source>
        <comment>IDS_33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_48</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_49</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fan Application &gt; Project: </source>
        <comment>IDS_56</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pump Application &gt; Project: </source>
        <comment>IDS_57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in wg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm wg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cfm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m3/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m3/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft wg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m wg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison and Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (enter name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Cost, Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Costs, Drive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Costs, Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Costs, Drive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the conventional flow control that the variable speed drive is compared with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet Guide Vanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlet Dampers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis prepared for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer information and the project name appear in the heading of the energy analysis report. All fields are optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical input power at each flow step and the annual energy spent there, weighted with the duty cycle, for the comparison system and for the AC drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Annual Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Inc. Initial Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Cost Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Annual Cost Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Initial cost includes drive cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Payback Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The costs of both systems, the savings of the AC drive against the comparison system and the simple payback time of the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select maximum range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan and Control Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan and Control Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow (cfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (in. wg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surge Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help for this step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow each step to complete your Ampelon® Analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps are indicated by a black number inside a yellow box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show introduction screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue to Step 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save, Print, E-mail or Export Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview energy analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print energy analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export energy analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email energy analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the analysis to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the graphs of the analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the company logo, the company address and the &quot;Prepared by&quot; lines of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan/Control Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Payback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts in the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payback chart is included only when a drive cost is entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve point 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve point 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fan curve at point 1 is horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the design point flow; the efficiency follows from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the design point efficiency; the flow follows from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the design point, enter the value whose button is selected; the other value is computed from the shaft power and the design head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to enlarge the graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back to Step 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back to Advanced Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks per year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump and Control Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump curve point 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump curve point 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump curve at point 1 is horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Point Static Head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed Pressure Drop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per kWh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to enter the fan and control curve data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit the duty cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Design Head and Static Head Set Point entry are out of range! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_01</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Design Head must be greater than the removed pressure drop! Please re-enter the Design Head or Removed Pressure drop.</source>
        <comment>IDS_02</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_03</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Power must be greater or equal to the Shaft Power! Please re-enter Motor Power and Shaft Power.</source>
        <comment>IDS_04</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Shaft Power! Please re-enter Drive Power and Shaft Power.</source>
        <comment>IDS_05</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Motor Power! Please re-enter Drive Power or Motor Power.</source>
        <comment>IDS_06</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The End point currently falls below the design point flow, as a result the End point will be reset to twice the design point flow.</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow for Point 1 must be less than the Design Point Flow when curve is horizontal at point 1</source>
        <comment>IDS_60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_61</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Point 2 are equal but the pressure values are different!</source>
        <comment>IDS_62</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow for Point 2 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_63</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow for Point 2 cannot be equal to the Design Point Flow!</source>
        <comment>IDS_64</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Point 1 is greater than the Design Flow, Pressure Point 1 must be less than the Design Flow Pressure!</source>
        <comment>IDS_65</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Point 2 is greater than the Design Flow, Pressure Point 2 must be less than the Design Flow Pressure!</source>
        <comment>IDS_66</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Point 1 is smaller than the Design Flow, Pressure Point 1 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_67</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Point 2 is smaller than the Design Flow, Pressure Point 2 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_68</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Design Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_69</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency!</source>
        <comment>IDS_70</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_71</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_72</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition Flow Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_73</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Efficiency Point must be smaller or equal to the Peak Efficiency!</source>
        <comment>IDS_74</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Efficiency at the additional point must be greater than or equal to half of the Peak Efficiency!</source>
        <comment>IDS_75</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency</source>
        <comment>IDS_76</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle percentages before proceeding.</source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to go to the duty cycle screen.</source>
        <comment>IDS_20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to continue to the next step.</source>
        <comment>IDS_22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default values for Step 2, continue?</source>
        <comment>IDS_23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to activate the advanced mode.</source>
        <comment>IDS_24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default values for Step 4, continue?</source>
        <comment>IDS_29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default values for duty cycle fields, continue?</source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Volume System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycling System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlet Damper System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttling Valve System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * = System Design Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Static Head Set Point.</source>
        <comment>IDS_15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 5 years</source>
        <comment>IDS_90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate</source>
        <comment>IDS_91</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours / Year</source>
        <comment>IDS_92</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <comment>IDS_93</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_38</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to save a file a project has to be active!</source>
        <comment>IDS_43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_45</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists! Do you want to replace it?</source>
        <comment>IDS_46</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC;*.HEA)|*.DMC;*.HEA|</source>
        <comment>IDS_100</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon Files (*.DMC)|*.DMC|</source>
        <comment>IDS_101</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ended unexpectedly. Open the analysis it saved?</source>
        <comment>IDS_94</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid graphic format, company logo not loaded !</source>
        <comment>IDS_LOGO</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer you are trying to use is currently not available. Use &quot;Printer Setup&quot; to select a different printer.</source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default printer is currently unavailable. Please install or select another printer inside the Windows control panel.</source>
        <comment>IDS_31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while printing.</source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while previewing.</source>
        <comment>IDS_35</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <comment>IDS_36</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while e-mailing.</source>
        <comment>IDS_37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the fan and control curve graph of step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon® Report</source>
        <comment>IDS_88</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail attachment. No e-mail was created.</source>
        <comment>IDS_MAILATTACHMENT</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail program could be started to send the report. No e-mail was created.</source>
        <comment>IDS_MAILCLIENT</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89_FRACTION</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The curve data was reset to its defaults because the design head or the shaft power changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design point efficiency, %1 %, is below half of the peak efficiency (%2 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shaft power cannot give the design head at the design flow: it would take an efficiency of %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve points give a negative pressure, %1 %2, at a flow of %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive power (%1 %3) is smaller than the motor power (%2 %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check these figures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail program could be opened. Our address is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be opened. Our web site is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>руб</source>
        <comment>IDS_01</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Preferences:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show program setup overview before start of a new analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show thumbnails on report preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show export option selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Outlook Installed, use Outlook to e-mail reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: Report Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Logo Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to view or select the company logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Address Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: Engineering Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pressure Units </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Flow Units </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Unit Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program number notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on control panel settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use comma to indicated thousands and point to indicate start of decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use point to indicated Thousands and comma to indicate start of decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Can only be changed from the main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOVRV</name>
    <message>
        <source>Ampelon Report</source>
        <comment>ReportTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>QRLabel21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ToLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared By:</source>
        <comment>PreparedByLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <comment>QRLabel23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Data</source>
        <comment>gtQRLabel10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <comment>COMPLABEL</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>gtQRLabel16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Drive</source>
        <comment>gtQRLabel15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>FL1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>TL1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <comment>TL2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW-hr/yr</source>
        <comment>gtQRLabel14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Motor Data</source>
        <comment>gtQRLabel7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Data</source>
        <comment>gtQRLabel8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <comment>gtQRLabel9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>DUTYCYCLE2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW-hr/yr savings:</source>
        <comment>gtQRLabel2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* = Design System Limit</source>
        <comment>SURGELABELREP</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual cost savings:</source>
        <comment>gtQRLabel11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <comment>EnergyLabel01</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual System Costs</source>
        <comment>EnergyLabel02</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel03</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Cost Savings</source>
        <comment>EnergyLabel04</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System</source>
        <comment>EnergyLabel07</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <comment>EnergyLabel05</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <comment>EnergyLabel06</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations are based on the data available. Velmora assumes no responsibility for the accuracy of the supplied data or the resulting report.</source>
        <comment>gtQRLabel17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>gtQRLabel18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Defined</source>
        <comment>NotDefinedLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <comment>DriveCostLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <comment>IncentiveLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL01</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL02</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T01</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T02</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details</source>
        <comment>LBL03</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Cost Details: Drive</source>
        <comment>LBL04</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T03</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>T04</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <comment>Footer2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampelon®</source>
        <comment>Footer3</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTranslation_Form</name>
    <message>
        <source> out of range!</source>
        <comment>IDS_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum: </source>
        <comment>IDS_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum: </source>
        <comment>IDS_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <comment>IDS_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter in file not found!</source>
        <comment>IDS_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line/Parameter # out of range!</source>
        <comment>IDS_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in line : </source>
        <comment>IDS_8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines with errors</source>
        <comment>IDS_231</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than %1 MB and cannot be an analysis file.</source>
        <comment>IDS_232</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, a pipe or a device, not a file: it cannot be opened as an analysis.</source>
        <comment>IDS_233</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during printing of the report!</source>
        <comment>IDS_126</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default printer might not be available at this time.</source>
        <comment>IDS_127</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please install or select another printer inside the control panel.</source>
        <comment>IDS_128</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF|)</source>
        <comment>IDS_129</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a PDF File</source>
        <comment>IDS_130</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.pdf</source>
        <comment>IDS_131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.PDF</source>
        <comment>IDS_132</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Extension specified does not match the export file extension, the program will automatically update the specified extension to correct export extension.</source>
        <comment>IDS_133</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists!</source>
        <comment>IDS_135</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <comment>IDS_136</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred exporting the active report!</source>
        <comment>IDS_137</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred printing or exporting the active report!</source>
        <comment>IDS_221</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT Files (*.TXT)|*.TXT|)</source>
        <comment>IDS_138</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a TXT File</source>
        <comment>IDS_139</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.txt</source>
        <comment>IDS_140</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.TXT</source>
        <comment>IDS_141</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.RTF|)</source>
        <comment>IDS_147</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a RTF File</source>
        <comment>IDS_148</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.rtf</source>
        <comment>IDS_149</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.RTF</source>
        <comment>IDS_150</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS Files (*.XLS)|*.XLS|)</source>
        <comment>IDS_162</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a XLS File</source>
        <comment>IDS_163</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xls</source>
        <comment>IDS_164</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.XLS</source>
        <comment>IDS_165</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Files (*.GIF)|*.GIF|)</source>
        <comment>IDS_171</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a GIF File</source>
        <comment>IDS_172</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.gif</source>
        <comment>IDS_173</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.GIF</source>
        <comment>IDS_174</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Files (*.BMP)|*.BMP|)</source>
        <comment>IDS_181</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a BMP File</source>
        <comment>IDS_182</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.BMP</source>
        <comment>IDS_183</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.bmp</source>
        <comment>IDS_184</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMF Files (*.EMF)|*.EMF|)</source>
        <comment>IDS_191</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a EMF File</source>
        <comment>IDS_192</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.EMF</source>
        <comment>IDS_193</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.emf</source>
        <comment>IDS_194</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMF Files (*.WMF)|*.WMF|)</source>
        <comment>IDS_201</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a WMF File</source>
        <comment>IDS_202</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.WMF</source>
        <comment>IDS_203</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.wmf</source>
        <comment>IDS_204</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Files (*.JPG)|*.JPG|)</source>
        <comment>IDS_211</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report to a JPG File</source>
        <comment>IDS_212</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.JPG</source>
        <comment>IDS_213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.jpg</source>
        <comment>IDS_214</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <comment>IDS_0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_35</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_36</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_38</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_42</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_45</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_46</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_47</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP:</source>
        <comment>IDS_48</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\Report.pdf</source>
        <comment>IDS_224</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Incentive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 70%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 40%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 30%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 20%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time @ 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Curve Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1 CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2 CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1 DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2 DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintencance CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1 CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2 CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 3 CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1 DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2 DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 3 DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve eff. @ design point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve eff. @ Peak eff. point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add .Peak eff. point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve eff. @ Control Curve Eff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan curve eff. @ Add. Control Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Setpoint Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed Pressure Drop with Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Peak Pressure Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Curve Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Eff Point Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Eff Point Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Peak Pressure Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Curve Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Start Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve End Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new file can be made in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported an error while the file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not confirm that it holds the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be closed; the disk may not hold all of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program replaced %1 during the save. Its version was kept; save again to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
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
