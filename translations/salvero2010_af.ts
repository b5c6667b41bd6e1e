<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>Window</name>
<!--
  Glossary: one name for each term in each language, in the windows, the payroll run, its summaries
  (on screen, printed and in the .xlsx workbook) and the printouts. The printouts of the tax checks keep
  the captions of their design (their records, not this file, hold them).

  term                      English (windows, payroll run)      Afrikaans
  ========================  ==================================  ====================================
  UIF                       UIF contribution Employee/Employer  UIF-bydrae werknemer/werkgewer
  UIF setting               Employee/Employer UIF portion       Werknemer/Werkgewer se UIF-deel
  skills levy               S.D.L. (tax checks, payroll run);   Vaardigheidsheffing (everywhere)
                            Skills levy (salary packages, Setup)
  PAYE / SITE               PAYE, SITE, PAYE/SITE               LBS, SIBW, LBS/SIBW
  medical aid               Medical aid contributions           Mediesefondsbydraes
  medical credit            Medical scheme fees tax credit      Mediese skemabydrae-belastingkrediet
  travel allowance          Travel allowance received           Reistoelae ontvang
  tax deduction             Tax deduction                       Belastingaftrekking
  the tax checks            Monthly tax check (and the others)  Maandelikse belastingkontrole (ens.)
  payroll run               Payroll run                         Salarislys
  payroll run summary       Payroll run summary                 Salarislys-opsomming
  Setup panel               Setup                               Opstelling
  money on screen           1,039,392.43                        1 039 392,43
  print, printer            Print, Printer                      Druk, Drukker (also in Qt's print dialog)
  page, copies              Page, Copies                        Bladsy, Afskrifte

  After this context come the contexts of Qt's own dialogs and menus that the program shows (file and
  print dialogs, printer properties, a text field's menu, a window's system menu, message box buttons):
  Debian's Qt translations have no Afrikaans, so their visible texts are translated here, in the same words.
-->
    <message>
        <source>

(Database message: %1)</source>
        <translation>

(Databasisboodskap: %1)</translation>
    </message>
    <message>
        <source> (if kept)</source>
        <translation> (indien gehou)</translation>
    </message>
    <message>
        <source>%1 has cents, but this field takes whole Rand.</source>
        <translation>%1 het sente, maar hierdie veld neem hele Rand.</translation>
    </message>
    <message>
        <source>%1 has letters in it; this field takes digits only.</source>
        <translation>%1 bevat letters; hierdie veld neem slegs syfers.</translation>
    </message>
    <message>
        <source>%1 has more decimals than this field holds (%2).</source>
        <translation>%1 het meer desimale as wat hierdie veld hou (%2).</translation>
    </message>
    <message>
        <source>%1 is not a number. Group thousands in threes (100 000) and write at most one decimal point or comma.</source>
        <translation>%1 is nie 'n getal nie. Groepeer duisende in drieë (100 000) en skryf hoogstens een desimale punt of komma.</translation>
    </message>
    <message>
        <source>%1 is not a whole number.</source>
        <translation>%1 is nie 'n heelgetal nie.</translation>
    </message>
    <message>
        <source>%1: please write the number out in digits, without an exponent.</source>
        <translation>%1: skryf asseblief die getal in syfers uit, sonder 'n eksponent.</translation>
    </message>
    <message>
        <source>%1: this field takes no plus or minus sign.</source>
        <translation>%1: hierdie veld neem geen plus- of minusteken nie.</translation>
    </message>
    <message>
        <source>&amp;About Salvero2010...</source>
        <translation>&amp;Oor Salvero2010...</translation>
    </message>
    <message>
        <source>&amp;Afrikaans</source>
        <translation>&amp;Afrikaans</translation>
    </message>
    <message>
        <source>&amp;Afrikaans print</source>
        <translation>&amp;Afrikaanse drukstuk</translation>
    </message>
    <message>
        <source>&amp;Annual</source>
        <translation>&amp;Jaarliks</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Bereken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanselleer</translation>
    </message>
    <message>
        <source>&amp;Car Calculations</source>
        <translation>&amp;Motors</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluit</translation>
    </message>
    <message>
        <source>&amp;Company car</source>
        <translation>&amp;Maatskappymotor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Daagliks</translation>
    </message>
    <message>
        <source>&amp;Employer</source>
        <translation>&amp;Werkgewer</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels</translation>
    </message>
    <message>
        <source>&amp;English print</source>
        <translation>&amp;Engelse drukstuk</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Voer uit...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Lêer</translation>
    </message>
    <message>
        <source>&amp;Furnished</source>
        <translation>&amp;Gemeubileer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Initialise All</source>
        <translation>&amp;Herstel alles</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Maandeliks</translation>
    </message>
    <message>
        <source>MS-Ca&amp;lculator</source>
        <translation>MS-Sa&amp;krekenaar</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Druk...</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>&amp;Drukkeropstelling</translation>
    </message>
    <message>
        <source>&amp;R/A Explained</source>
        <translation>&amp;U/T verduidelik</translation>
    </message>
    <message>
        <source>&amp;Salvero</source>
        <translation>&amp;Salvero</translation>
    </message>
    <message>
        <source>&amp;Self</source>
        <translation>&amp;Self</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellings</translation>
    </message>
    <message>
        <source>&amp;TaxCalcs</source>
        <translation>&amp;Belasting</translation>
    </message>
    <message>
        <source>&amp;Unfurnished</source>
        <translation>O&amp;ngemeubileer</translation>
    </message>
    <message>
        <source>&amp;View/Export report</source>
        <translation>&amp;Vertoon/voer verslag uit</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Weekliks</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>(and for car 2)</source>
        <translation>(en vir motor 2)</translation>
    </message>
    <message>
        <source>(max.50 chrs.)</source>
        <translation>(maks. 50 karakters)</translation>
    </message>
    <message>
        <source>(plus a &quot;once-off&quot; cost of R</source>
        <translation>(plus 'n &quot;eenmalige&quot; koste van R</translation>
    </message>
    <message>
        <source>About Salvero 2010...</source>
        <translation>Oor Salvero 2010...</translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation>Akkommodasie</translation>
    </message>
    <message>
        <source>Accurate record kept</source>
        <translation>Akkurate rekord gehou</translation>
    </message>
    <message>
        <source>Accurate record kept (Y/N)</source>
        <translation>Akkurate rekord gehou (J/N)</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ouderdom</translation>
    </message>
    <message>
        <source>Allowable pension contributions</source>
        <translation>Toelaatbare pensioenbydraes</translation>
    </message>
    <message>
        <source>Allowable R/A contributions</source>
        <translation>Toelaatbare U/T-bydraes</translation>
    </message>
    <message>
        <source>Allowance received</source>
        <translation>Toelae ontvang</translation>
    </message>
    <message>
        <source>Ambr&amp;ovel</source>
        <translation>Ambr&amp;ovel</translation>
    </message>
    <message>
        <source>Ambrovel : Annual Calculation</source>
        <translation>Ambrovel : Jaarlikse berekening</translation>
    </message>
    <message>
        <source>Ambrovel : Monthly Calculation</source>
        <translation>Ambrovel : Maandelikse berekening</translation>
    </message>
    <message>
        <source>Salvero 2010 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY, to the extent permitted by law. The text of the licence is in /usr/share/common-licenses/GPL-3 and at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Salvero 2010 is vrye sagteware: u mag dit herversprei en/of wysig onder die bepalings van die GNU General Public License soos deur die Free Software Foundation gepubliseer, óf weergawe 3 van die lisensie, óf (na u keuse) enige latere weergawe. Dit kom met ABSOLUUT GEEN WAARBORG nie, vir sover die wet dit toelaat. Die teks van die lisensie is in /usr/share/common-licenses/GPL-3 en by https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>The office's settings for new users in %1 could not be read: %2. Your contribution settings start with a new installation's values; check them under Settings before you rely on them.</source>
        <translation>Die kantoor se instellings vir nuwe gebruikers in %1 kon nie gelees word nie: %2. U bydraestellings begin met 'n nuwe installasie se waardes; kontroleer hulle onder Instellings voordat u daarop staatmaak.</translation>
    </message>
    <message>
        <source>Try 'salvero2010 --help' for more information.</source>
        <translation>Probeer 'salvero2010 --help' vir meer inligting.</translation>
    </message>
    <message>
        <source>Usage: salvero2010 [OPTION]... [FILE.csv]
South African employees' tax and remuneration calculator, tax year %1.

  -h, --help               show this help and exit
  -V, --version            show the version and exit
  -style NAME              the widget style to draw with (the desktop's by default)
      --                   end the options: what follows is the FILE.csv operand

FILE.csv, a spreadsheet file, opens as a payroll run. A long option may be shortened to any unique
beginning (--vers). The other options of Qt programs apply as well (-platform, -display, -reverse
and so on). The batch tool salvero-calc runs the same calculators on whole files.
Exit status: 0 the program ended normally, 2 a usage error.
</source>
        <translation>Gebruik: salvero2010 [OPSIE]... [LÊER.csv]
Suid-Afrikaanse sakrekenaar vir werknemersbelasting en besoldiging, belastingjaar %1.

  -h, --help               wys hierdie hulp en sluit af
  -V, --version            wys die weergawe en sluit af
  -style NAAM              die widgetstyl om mee te teken (verstek: die werkskerm s'n)
      --                   beëindig die opsies: wat volg, is die LÊER.csv-operand

LÊER.csv, 'n sigbladlêer, gaan oop as 'n salarislys. 'n Lang opsie mag tot enige unieke begin
verkort word (--vers). Die ander opsies van Qt-programme geld ook (-platform, -display, -reverse
ensovoorts). Die bondelprogram salvero-calc voer dieselfde berekeninge op hele lêers uit.
Afsluitstatus: 0 die program het normaal geëindig, 2 'n gebruiksfout.
</translation>
    </message>
    <message>
        <source>and for the second car   R</source>
        <translation>en vir die tweede motor   R</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Jaarliks</translation>
    </message>
    <message>
        <source>Assuming fuel and </source>
        <translation>Aanname: brandstof en </translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Business distance</source>
        <translation>Besigheidsafstand</translation>
    </message>
    <message>
        <source>Business km</source>
        <translation>Besigheidskilometers</translation>
    </message>
    <message>
        <source>Business Km's</source>
        <translation>Besigheids-km</translation>
    </message>
    <message>
        <source>by employer.</source>
        <translation>deur werkgewer.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluit</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Car :</source>
        <translation>Motor :</translation>
    </message>
    <message>
        <source>Car Allowance</source>
        <translation>Motortoelae</translation>
    </message>
    <message>
        <source>Car Comparison</source>
        <translation>Motorvergelyking</translation>
    </message>
    <message>
        <source>Car value</source>
        <translation>Motorwaarde</translation>
    </message>
    <message>
        <source>Car value                      R</source>
        <translation>Motorwaarde                    R</translation>
    </message>
    <message>
        <source>cents/km</source>
        <translation>sent/km</translation>
    </message>
    <message>
        <source>Close km reading</source>
        <translation>Km-lesing aan einde</translation>
    </message>
    <message>
        <source>Co&amp;mpany House</source>
        <translation>Maatskappy&amp;woning</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Kommissie</translation>
    </message>
    <message>
        <source>Company car value</source>
        <translation>Waarde van maatskappymotor</translation>
    </message>
    <message>
        <source>Company House</source>
        <translation>Maatskappywoning</translation>
    </message>
    <message>
        <source>Company Motor Vehicle</source>
        <translation>Maatskappymotorvoertuig</translation>
    </message>
    <message>
        <source>Cost to company</source>
        <translation>Koste vir maatskappy</translation>
    </message>
    <message>
        <source>cost to company</source>
        <translation>koste vir maatskappy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daagliks</translation>
    </message>
    <message>
        <source>Database problem</source>
        <translation>Databasisprobleem</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dae</translation>
    </message>
    <message>
        <source>Deduction claim</source>
        <translation>Aftrekkingseis</translation>
    </message>
    <message>
        <source>Deduction claim          R</source>
        <translation>Aftrekkingseis            R</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beskrywing</translation>
    </message>
    <message>
        <source>divided by the days of the year</source>
        <translation>gedeel deur die dae van die jaar</translation>
    </message>
    <message>
        <source>divided by the total distance, Kms.</source>
        <translation>gedeel deur die totale afstand, km.</translation>
    </message>
    <message>
        <source>Do not display this message again on start up</source>
        <translation>Moenie hierdie boodskap weer by die begin wys nie</translation>
    </message>
    <message>
        <source>E&amp;mployee</source>
        <translation>Werk&amp;nemer</translation>
    </message>
    <message>
        <source>E&amp;mployer</source>
        <translation>Werkge&amp;wer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Verlaat</translation>
    </message>
    <message>
        <source>Emp&amp;loyer</source>
        <translation>Werk&amp;gewer</translation>
    </message>
    <message>
        <source>Emplo&amp;yee</source>
        <translation>Werkne&amp;mer</translation>
    </message>
    <message>
        <source>Employee &amp;name :</source>
        <translation>&amp;Naam van werknemer :</translation>
    </message>
    <message>
        <source>Employee pension contribution</source>
        <translation>Werknemer se pensioenbydrae</translation>
    </message>
    <message>
        <source>Employee provident contribution</source>
        <translation>Werknemer se voorsorgbydrae</translation>
    </message>
    <message>
        <source>Employee UIF portion</source>
        <translation>Werknemer se UIF-deel</translation>
    </message>
    <message>
        <source>Employer UIF portion</source>
        <translation>Werkgewer se UIF-deel</translation>
    </message>
    <message>
        <source>Employer's pension contribution</source>
        <translation>Werkgewer se pensioenbydrae</translation>
    </message>
    <message>
        <source>Employer's provident contribution</source>
        <translation>Werkgewer se voorsorgbydrae</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Enter the %1 (more than 0).</source>
        <translation>Voer die %1 in (meer as 0).</translation>
    </message>
    <message>
        <source>Enter the present taxable income.</source>
        <translation>Voer die huidige belasbare inkomste in.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Uitvoer het misluk</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Voer verslag uit</translation>
    </message>
    <message>
        <source>Export the report to a PDF file (Ctrl+E)</source>
        <translation>Voer die verslag uit na 'n PDF-lêer (Ctrl+E)</translation>
    </message>
    <message>
        <source>F1 for Help</source>
        <translation>F1 vir hulp</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>Pas by &amp;breedte</translation>
    </message>
    <message>
        <source>Fixed cost</source>
        <translation>Vaste koste</translation>
    </message>
    <message>
        <source>Fixed cost, </source>
        <translation>Vaste koste, </translation>
    </message>
    <message>
        <source>for the company car and this does not include fuel, maintenance etc).</source>
        <translation>vir die maatskappymotor, sonder brandstof, onderhoud ens.).</translation>
    </message>
    <message>
        <source>Fringe benefits more than salary required!</source>
        <translation>Byvoordele is meer as die salaris verlang!</translation>
    </message>
    <message>
        <source>Fuel costs</source>
        <translation>Brandstofkoste</translation>
    </message>
    <message>
        <source>Fuel costs (Paid by)</source>
        <translation>Brandstofkoste (betaal deur)</translation>
    </message>
    <message>
        <source>Fuel/Oil</source>
        <translation>Brandstof/olie</translation>
    </message>
    <message>
        <source>Fuel/Power paid for by ...</source>
        <translation>Brandstof/krag betaal deur ...</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Bruto salaris</translation>
    </message>
    <message>
        <source>ie:</source>
        <translation>dws:</translation>
    </message>
    <message>
        <source>Include Fuel Costs</source>
        <translation>Sluit brandstofkoste in</translation>
    </message>
    <message>
        <source>Include Maintenance Costs</source>
        <translation>Sluit onderhoudskoste in</translation>
    </message>
    <message>
        <source>Incorrect Date</source>
        <translation>Verkeerde datum</translation>
    </message>
    <message>
        <source>Incorrect Entry</source>
        <translation>Verkeerde inskrywing</translation>
    </message>
    <message>
        <source>Incorrect Number of Days</source>
        <translation>Verkeerde getal dae</translation>
    </message>
    <message>
        <source>Incorrect period of use!</source>
        <translation>Verkeerde gebruikstydperk!</translation>
    </message>
    <message>
        <source>Insurance/Licence</source>
        <translation>Versekering/lisensie</translation>
    </message>
    <message>
        <source>Kms.</source>
        <translation>Km.</translation>
    </message>
    <message>
        <source>Lease payments</source>
        <translation>Huurpaaiemente</translation>
    </message>
    <message>
        <source>Less private use</source>
        <translation>Min privaat gebruik</translation>
    </message>
    <message>
        <source>Maintenance (Paid by)</source>
        <translation>Onderhoud (betaal deur)</translation>
    </message>
    <message>
        <source>Maintenance costs</source>
        <translation>Onderhoudskoste</translation>
    </message>
    <message>
        <source>maintenance paid</source>
        <translation>onderhoud betaal</translation>
    </message>
    <message>
        <source>Making it new failed: %1</source>
        <translation>Om dit nuut te maak, het misluk: %1</translation>
    </message>
    <message>
        <source>Medical aid contributions</source>
        <translation>Mediesefondsbydraes</translation>
    </message>
    <message>
        <source>Medical deductions</source>
        <translation>Mediese aftrekkings</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandeliks</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maande</translation>
    </message>
    <message>
        <source>months.</source>
        <translation>maande.</translation>
    </message>
    <message>
        <source>Neither %1 nor %2 could be read.</source>
        <translation>Nóg %1 nóg %2 kon gelees word.</translation>
    </message>
    <message>
        <source>Net annual salary required</source>
        <translation>Netto jaarsalaris verlang</translation>
    </message>
    <message>
        <source>Net monthly salary required</source>
        <translation>Netto maandsalaris verlang</translation>
    </message>
    <message>
        <source>Net salary(take-home)</source>
        <translation>Netto salaris (huis toe)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>No help file has been registered.</source>
        <translation>Geen hulplêer is geregistreer nie.</translation>
    </message>
    <message>
        <source>No printer is set up. Choose one with File &gt; Printer Setup, or use &quot;View/Export report&quot; and export the report as a PDF file.</source>
        <translation>Geen drukker is opgestel nie. Kies een met Lêer &gt; Drukkeropstelling, of gebruik &quot;Vertoon/voer verslag uit&quot; en voer die verslag as 'n PDF-lêer uit.</translation>
    </message>
    <message>
        <source>No salary gives a take-home pay above the net salary required: the contributions, UIF and tax take up every further rand of salary. Check the pension, provident and UIF percentages.</source>
        <translation>Geen salaris gee 'n huis-toe-betaling bo die netto salaris verlang nie: die bydraes, UIF en belasting neem elke verdere rand salaris op. Gaan die pensioen-, voorsorg- en UIF-persentasies na.</translation>
    </message>
    <message>
        <source>Normal work week</source>
        <translation>Normale werkweek</translation>
    </message>
    <message>
        <source>Number of additional beneficiaries </source>
        <translation>Getal bykomende afhanklikes </translation>
    </message>
    <message>
        <source>Number of rooms</source>
        <translation>Getal kamers</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Once-off cost of the company car</source>
        <translation>Eenmalige koste van die maatskappymotor</translation>
    </message>
    <message>
        <source>Only a maximum of 2 are allowed i.e. Principal member &amp; first beneficiary</source>
        <translation>Hoogstens 2 word toegelaat, d.w.s. hooflid &amp; eerste afhanklike</translation>
    </message>
    <message>
        <source>Only one amount for either Wear &amp; Tear or Lease payments will be accepted</source>
        <translation>Slegs een bedrag vir óf slytasie óf huurpaaiemente sal aanvaar word</translation>
    </message>
    <message>
        <source>Open km reading</source>
        <translation>Km-lesing aan begin</translation>
    </message>
    <message>
        <source>Original value of vehicle</source>
        <translation>Oorspronklike waarde van voertuig</translation>
    </message>
    <message>
        <source>Other expense %1</source>
        <translation>Ander uitgawe %1</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Ander uitgawes</translation>
    </message>
    <message>
        <source>Other Expenses :</source>
        <translation>Ander uitgawes :</translation>
    </message>
    <message>
        <source>Other taxable f/benefits</source>
        <translation>Ander belasbare byvoordele</translation>
    </message>
    <message>
        <source>P&amp;rint directly to printer</source>
        <translation>D&amp;ruk direk na drukker</translation>
    </message>
    <message>
        <source>p.a.</source>
        <translation>p.j.</translation>
    </message>
    <message>
        <source>P.O. Box 36214
Menlo Park
0102 Pretoria</source>
        <translation>Posbus 36214
Menlo Park
0102 Pretoria</translation>
    </message>
    <message>
        <source>PAYE</source>
        <translation>LBS</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-lêers (*.pdf)</translation>
    </message>
    <message>
        <source>Pension deducted</source>
        <translation>Pensioen afgetrek</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>persent</translation>
    </message>
    <message>
        <source>Period (number of days)</source>
        <translation>Tydperk (getal dae)</translation>
    </message>
    <message>
        <source>Period occupied            </source>
        <translation>Tydperk bewoon             </translation>
    </message>
    <message>
        <source>Period of use</source>
        <translation>Gebruikstydperk</translation>
    </message>
    <message>
        <source>Present tax commitment</source>
        <translation>Huidige belastingverpligting</translation>
    </message>
    <message>
        <source>Present taxable income</source>
        <translation>Huidige belasbare inkomste</translation>
    </message>
    <message>
        <source>Principal member &amp; first beneficiary</source>
        <translation>Hooflid &amp; eerste afhanklike</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Drukkeropstelling</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Druk het misluk</translation>
    </message>
    <message>
        <source>Private distance</source>
        <translation>Privaat afstand</translation>
    </message>
    <message>
        <source>Private Km's</source>
        <translation>Privaat km</translation>
    </message>
    <message>
        <source>Provident fund</source>
        <translation>Voorsorgfonds</translation>
    </message>
    <message>
        <source>R/A ded. (directive?)</source>
        <translation>U/T-aftr. (opdrag?)</translation>
    </message>
    <message>
        <source>R/A deduction</source>
        <translation>U/T-aftrekking</translation>
    </message>
    <message>
        <source>R/A Explained(Annual Figures Shown)</source>
        <translation>U/T verduidelik (jaarsyfers getoon)</translation>
    </message>
    <message>
        <source>Remuneration/salary</source>
        <translation>Besoldiging/salaris</translation>
    </message>
    <message>
        <source>Rent paid (if any)           R</source>
        <translation>Huur betaal (indien enige)   R</translation>
    </message>
    <message>
        <source>Repairs/Maintenance</source>
        <translation>Herstel/onderhoud</translation>
    </message>
    <message>
        <source>Repairs/Miantenance</source>
        <translation>Herstel/onderhoud</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Verslag</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Verslagprobleem</translation>
    </message>
    <message>
        <source>S.D.L.</source>
        <translation>Vaardigheidsheffing</translation>
    </message>
    <message>
        <source>Salary                           R</source>
        <translation>Salaris                          R</translation>
    </message>
    <message>
        <source>Salvero 2010</source>
        <translation>Salvero 2010</translation>
    </message>
    <message>
        <source>Salvero 2010 Help</source>
        <translation>Salvero 2010 Hulp</translation>
    </message>
    <message>
        <source>Salvero 2010, employees' tax and remuneration
by Kestrum Software (Pty) Ltd</source>
        <translation>Salvero 2010, werknemersbelasting en besoldiging
deur Kestrum Software (Edms) Bpk
(Die hulplêer is slegs in Engels.)</translation>
    </message>
    <message>
        <source>Salvero : Annual Calculation</source>
        <translation>Salvero : Jaarlikse berekening</translation>
    </message>
    <message>
        <source>Salvero : Monthly Calculation</source>
        <translation>Salvero : Maandelikse berekening</translation>
    </message>
    <message>
        <source>Salvero's Help is one of its most powerful features. You can press the F1 key at the top of your keyboard anytime for on-screen HELP or click on the word &lt;u&gt;H&lt;/u&gt;elp and Contents for a full menu of all the Salvero HELP options. </source>
        <translation>Salvero se hulp is een van sy kragtigste funksies. Druk enige tyd die F1-sleutel bo-aan u sleutelbord vir HULP op die skerm, of klik op die woord &lt;u&gt;H&lt;/u&gt;ulp en dan Inhoud vir 'n volledige lys van al Salvero se HULP-opsies. Die hulp is slegs in Engels beskikbaar. </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opstelling</translation>
    </message>
    <message>
        <source>Single Payment</source>
        <translation>Enkele betaling</translation>
    </message>
    <message>
        <source>SITE</source>
        <translation>SIBW</translation>
    </message>
    <message>
        <source>Skills levy</source>
        <translation>Vaardigheidsheffing</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Tax commitment</source>
        <translation>Belastingverpligting</translation>
    </message>
    <message>
        <source>Tax commitment (1st)</source>
        <translation>Belastingverpligting (1ste)</translation>
    </message>
    <message>
        <source>Tax commitment (2nd)</source>
        <translation>Belastingverpligting (2de)</translation>
    </message>
    <message>
        <source>Tax deduction</source>
        <translation>Belastingaftrekking</translation>
    </message>
    <message>
        <source>Taxpayer's &amp;name :(max50Chrs.</source>
        <translation>&amp;Naam van belastingbetaler :(maks. 50 kar.)</translation>
    </message>
    <message>
        <source>Taxpayer's age</source>
        <translation>Belastingbetaler se ouderdom</translation>
    </message>
    <message>
        <source>Tel: (012) 346 5100
Fax: (012) 346 5101
E-mail: help@kestrum.co.za</source>
        <translation>Tel: (012) 346 5100
Faks: (012) 346 5101
E-pos: help@kestrum.co.za</translation>
    </message>
    <message>
        <source>The  taxable amount is</source>
        <translation>Die  belasbare bedrag is</translation>
    </message>
    <message>
        <source>The amount entered is not correct please enter an amount in Rand and cents between %1 and %2</source>
        <translation>Die bedrag wat ingevoer is, is nie korrek nie; voer asseblief 'n bedrag in Rand en sent tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The amount entered is not correct please enter an amount in whole Rand between %1 and %2</source>
        <translation>Die bedrag wat ingevoer is, is nie korrek nie; voer asseblief 'n bedrag in hele Rand tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The amount entered is not correct please enter an amount with up to %3 decimals between %1 and %2</source>
        <translation>Die bedrag wat ingevoer is, is nie korrek nie; voer asseblief 'n bedrag met hoogstens %3 desimale tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The contribution settings could not be read.</source>
        <translation>Die bydraestellings kon nie gelees word nie.</translation>
    </message>
    <message>
        <source>The contribution settings could not be saved. The stored settings are unchanged.</source>
        <translation>Die bydraestellings kon nie gestoor word nie. Die gestoorde stellings is onveranderd.</translation>
    </message>
    <message>
        <source>The date entered is not correct please enter a date between %1 and %2</source>
        <translation>Die datum wat ingevoer is, is nie korrek nie; voer asseblief 'n datum tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The entry is not correct.</source>
        <translation>Die inskrywing is nie korrek nie.</translation>
    </message>
    <message>
        <source>The field &quot;%2&quot; in the file %1 holds no value. Enter the value again and save it, or restore the file from a backup.</source>
        <translation>Die veld &quot;%2&quot; in die lêer %1 bevat geen waarde nie. Voer die waarde weer in en stoor dit, of herstel die lêer uit 'n rugsteun.</translation>
    </message>
    <message>
        <source>The field &quot;%2&quot; of the file %1 needs a number, but the value is not a valid number.</source>
        <translation>Die veld &quot;%2&quot; van die lêer %1 moet 'n getal bevat, maar die waarde is nie 'n geldige getal nie.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened. Check that it is a file you may read and write, and that no other program is using it.</source>
        <translation>Die lêer %1 kon nie oopgemaak word nie. Maak seker dat u dit mag lees en skryf, en dat geen ander program dit gebruik nie.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved to. Check that the disk is not full and try again.</source>
        <translation>Daar kon nie in die lêer %1 gestoor word nie. Maak seker dat die skyf nie vol is nie en probeer weer.</translation>
    </message>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Die lêer %1 kon nie gebruik word nie.</translation>
    </message>
    <message>
        <source>The file %1 has no table &quot;%2&quot;. Restore the file from a backup or reinstall the program.</source>
        <translation>Die lêer %1 het geen tabel &quot;%2&quot; nie. Herstel die lêer uit 'n rugsteun of installeer die program weer.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a database of this program. Restore it from a backup or reinstall the program.</source>
        <translation>Die lêer %1 is beskadig of is nie 'n databasis van hierdie program nie. Herstel dit uit 'n rugsteun of installeer die program weer.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another program, or by another copy of this one that is printing or saving at this moment. Wait a moment and try again.</source>
        <translation>Die lêer %1 word deur 'n ander program gebruik, of deur 'n ander kopie van hierdie een wat op die oomblik druk of stoor. Wag 'n oomblik en probeer weer.</translation>
    </message>
    <message>
        <source>The file %1 is not a help file of Salvero 2010.</source>
        <translation>Die lêer %1 is nie 'n hulplêer van Salvero 2010 nie.</translation>
    </message>
    <message>
        <source>The file %1 is read-only, so nothing could be saved in it. Ask whoever looks after this computer to allow changes to it.</source>
        <translation>Die lêer %1 is leesalleen, dus kon niks daarin gestoor word nie. Vra die persoon wat na hierdie rekenaar omsien om veranderinge daaraan toe te laat.</translation>
    </message>
    <message>
        <source>The file %1 lacks the field &quot;%2&quot;. Restore the file from a backup or reinstall the program.</source>
        <translation>Die veld &quot;%2&quot; ontbreek in die lêer %1. Herstel die lêer uit 'n rugsteun of installeer die program weer.</translation>
    </message>
    <message>
        <source>The file %1 was not found. It belongs to the installation: restore it from a backup or reinstall the program.</source>
        <translation>Die lêer %1 is nie gevind nie. Dit behoort tot die installasie: herstel dit uit 'n rugsteun of installeer die program weer.</translation>
    </message>
    <message>
        <source>salvero2010 (Salvero 2010) %1
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>salvero2010 (Salvero 2010) %1
Lisensie GPLv3+: GNU GPL weergawe 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrye sagteware: u mag dit verander en herversprei.
Daar is GEEN WAARBORG nie, vir sover die wet dit toelaat.
</translation>
    </message>
    <message>
        <source>salvero2010: %1 needs a value</source>
        <translation>salvero2010: %1 het 'n waarde nodig</translation>
    </message>
    <message>
        <source>salvero2010: %1 takes no value</source>
        <translation>salvero2010: %1 neem geen waarde nie</translation>
    </message>
    <message>
        <source>salvero2010: option %1 is ambiguous: %2</source>
        <translation>salvero2010: opsie %1 is dubbelsinnig: %2</translation>
    </message>
    <message>
        <source>salvero2010: unexpected operand %1: only one FILE.csv is opened</source>
        <translation>salvero2010: onverwagte operand %1: net een LÊER.csv word oopgemaak</translation>
    </message>
    <message>
        <source>salvero2010: unknown option %1</source>
        <translation>salvero2010: onbekende opsie %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die lêer kan nie geskryf word nie</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die lêer is beskadig</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die lêer is leesalleen</translation>
    </message>
    <message>
        <source>The folder %1, where your contribution settings and printouts are kept, could not be made.

Check that you may write in your home folder and that the disk is not full, then start the program again. Until then the calculators work, but nothing can be printed and no settings can be read or saved.</source>
        <translation>Die gids %1, waar u bydraestellings en drukstukke bewaar word, kon nie gemaak word nie.

Maak seker dat u in u tuisgids mag skryf en dat die skyf nie vol is nie, en begin dan die program weer. Tot dan werk die sakrekenaars, maar niks kan gedruk word nie en geen stellings kan gelees of gestoor word nie.</translation>
    </message>
    <message>
        <source>the folder is read-only or missing</source>
        <translation>die gids is leesalleen of ontbreek</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>Die hulplêer %1 kan nie oopgemaak word nie: %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <translation>Die hulplêer %1 kan nie gelees word nie: %2.</translation>
    </message>
    <message>
        <source>The language could not be saved in %1: %2.</source>
        <translation>Die taal kon nie in %1 gestoor word nie: %2.</translation>
    </message>
    <message>
        <source>The maximum R/A contribution allowed is the greater between A, B or C.</source>
        <translation>Die hoogste toelaatbare U/T-bydrae is die grootste van A, B of C.</translation>
    </message>
    <message>
        <source>The Microsoft Calculator is not installed or in the Windows directory</source>
        <translation>Die Microsoft-sakrekenaar is nie geïnstalleer nie of nie in die Windows-gids nie</translation>
    </message>
    <message>
        <source>The new language takes effect when Salvero 2010 is started again.</source>
        <translation>Die nuwe taal geld wanneer Salvero 2010 weer begin word.</translation>
    </message>
    <message>
        <source>The number entered is not correct please enter a whole number between %1 and %2</source>
        <translation>Die getal wat ingevoer is, is nie korrek nie; voer asseblief 'n heelgetal tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The number of 'Normal work-week' days must be = to or larger than 'This work-week'.</source>
        <translation>Die getal dae van 'Normale werkweek' moet gelyk aan of groter as 'Hierdie werkweek' wees.</translation>
    </message>
    <message>
        <source>The number of 'This work-week' days must be at least 1.</source>
        <translation>Die getal dae van 'Hierdie werkweek' moet minstens 1 wees.</translation>
    </message>
    <message>
        <source>The percentage entered is not correct please enter a percentage with up to %3 decimals between %1 and %2</source>
        <translation>Die persentasie wat ingevoer is, is nie korrek nie; voer asseblief 'n persentasie met hoogstens %3 desimale tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The percentage entered is not correct please enter a whole percentage between %1 and %2</source>
        <translation>Die persentasie wat ingevoer is, is nie korrek nie; voer asseblief 'n heel persentasie tussen %1 en %2 in</translation>
    </message>
    <message>
        <source>The period of use may only be between 1 and 12 months</source>
        <translation>Die gebruikstydperk mag slegs tussen 1 en 12 maande wees</translation>
    </message>
    <message>
        <source>The printer %1 could not be started. Check that it is switched on and ready, then try again.</source>
        <translation>Die drukker %1 kon nie begin word nie. Maak seker dat dit aangeskakel en gereed is, en probeer dan weer.</translation>
    </message>
    <message>
        <source>The printer could not be started. Check that it is switched on and ready, then try again.</source>
        <translation>Die drukker kon nie begin word nie. Maak seker dat dit aangeskakel en gereed is, en probeer dan weer.</translation>
    </message>
    <message>
        <source>The printout could not be made: its figures could not be stored for the report.</source>
        <translation>Die drukstuk kon nie gemaak word nie: die syfers daarvan kon nie vir die verslag gestoor word nie.</translation>
    </message>
    <message>
        <source>The report could not be exported to %1 (%2). Choose another folder or file name and try again.</source>
        <translation>Die verslag kon nie na %1 uitgevoer word nie (%2). Kies 'n ander gids of lêernaam en probeer weer.</translation>
    </message>
    <message>
        <source>The report could not be made.

</source>
        <translation>Die verslag kon nie gemaak word nie.

</translation>
    </message>
    <message>
        <source>The report template %1 prints the table &quot;%2&quot;, which the report database does not have. Correct the table named on the template's first line, or reinstall the program to restore the template.</source>
        <translation>Die verslagsjabloon %1 druk die tabel &quot;%2&quot;, wat nie in die verslagdatabasis is nie. Verbeter die tabel wat op die sjabloon se eerste reël genoem word, of installeer die program weer om die sjabloon te herstel.</translation>
    </message>
    <message>
        <source>The report was saved as %1</source>
        <translation>Die verslag is gestoor as %1</translation>
    </message>
    <message>
        <source>the scale's fixed cost, Rand</source>
        <translation>die skaal se vaste koste, Rand</translation>
    </message>
    <message>
        <source>the SQLite driver is missing</source>
        <translation>die SQLite-drywer ontbreek</translation>
    </message>
    <message>
        <source>The Start and End dates entered must be for the same Month</source>
        <translation>Die begin- en einddatum wat ingevoer is, moet in dieselfde maand wees</translation>
    </message>
    <message>
        <source>The Start date entered must be before the End date</source>
        <translation>Die begindatum wat ingevoer is, moet voor die einddatum wees</translation>
    </message>
    <message>
        <source>The start-up setting of the About box could not be saved in %1: %2. The setting applies until the program ends.</source>
        <translation>Die beginstelling van die Oor-venster kon nie in %1 gestoor word nie: %2. Die stelling geld totdat die program eindig.</translation>
    </message>
    <message>
        <source>The table &quot;%2&quot; in the file %1 holds no record. Restore the file from a backup or reinstall the program.</source>
        <translation>Die tabel &quot;%2&quot; in die lêer %1 bevat geen rekord nie. Herstel die lêer uit 'n rugsteun of installeer die program weer.</translation>
    </message>
    <message>
        <source>The taxable 60 % of the travel allowance</source>
        <translation>Die belasbare 60 % van die reistoelae</translation>
    </message>
    <message>
        <source>The taxable amount is    R</source>
        <translation>Die belasbare bedrag is   R</translation>
    </message>
    <message>
        <source>There are no figures to print: the entries give no result. %1</source>
        <translation>Daar is geen syfers om te druk nie: die inskrywings gee geen resultaat nie. %1</translation>
    </message>
    <message>
        <source>This work week</source>
        <translation>Hierdie werkweek</translation>
    </message>
    <message>
        <source>times the period, days</source>
        <translation>maal die tydperk, dae</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Total cost to company R</source>
        <translation>Totale koste vir maatskappy R</translation>
    </message>
    <message>
        <source>Total costs</source>
        <translation>Totale koste</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Totale afstand</translation>
    </message>
    <message>
        <source>Total Km's</source>
        <translation>Totale km</translation>
    </message>
    <message>
        <source>Total package amount</source>
        <translation>Totale pakketbedrag</translation>
    </message>
    <message>
        <source>Travel Allowance</source>
        <translation>Reistoelae</translation>
    </message>
    <message>
        <source>Travel allowance</source>
        <translation>Reistoelae</translation>
    </message>
    <message>
        <source>Travel allowance received</source>
        <translation>Reistoelae ontvang</translation>
    </message>
    <message>
        <source>Travel expenses</source>
        <translation>Reisuitgawes</translation>
    </message>
    <message>
        <source>UIF contribution</source>
        <translation>UIF-bydrae</translation>
    </message>
    <message>
        <source>UIF contribution Employee</source>
        <translation>UIF-bydrae werknemer</translation>
    </message>
    <message>
        <source>UIF contribution Employer</source>
        <translation>UIF-bydrae werkgewer</translation>
    </message>
    <message>
        <source>UIF monthly limit</source>
        <translation>UIF maandelikse limiet</translation>
    </message>
    <message>
        <source>Until then nothing can be printed.</source>
        <translation>Tot dan kan niks gedruk word nie.</translation>
    </message>
    <message>
        <source>Until then the contribution settings can be neither read nor saved.</source>
        <translation>Tot dan kan die bydraestellings nóg gelees nóg gestoor word.</translation>
    </message>
    <message>
        <source>Use of Company car</source>
        <translation>Gebruik van maatskappymotor</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3</source>
        <translation>Weergawe: %1.%2.%3</translation>
    </message>
    <message>
        <source>Wear and tear</source>
        <translation>Slytasie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekliks</translation>
    </message>
    <message>
        <source>Whole &amp;page</source>
        <translation>&amp;Hele bladsy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Your own copy of %1 could not be made as %2.

%3

Check that you may write in the folder %4 and that the disk is not full, then start the program again; if that does not help, reinstall the program. %5</source>
        <translation>U eie kopie van %1 kon nie as %2 gemaak word nie.

%3

Maak seker dat u in die gids %4 mag skryf en dat die skyf nie vol is nie, en begin dan die program weer; as dit nie help nie, installeer die program weer. %5</translation>
    </message>
    <message>
        <source>Your own copy of %1 could not be made as %2: %3.

Check that you may write in the folder %4. Until then the About box choice at start-up cannot be kept.</source>
        <translation>U eie kopie van %1 kon nie as %2 gemaak word nie: %3.

Maak seker dat u in die gids %4 mag skryf. Tot dan kan die keuse oor die Oor-venster by die begin nie bewaar word nie.</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoem &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoem &amp;uit</translation>
    </message>
    <message>
        <source>The report template %1 makes a report larger than %2 MB of text once filled in, more than any report needs. Check the template for a part repeated by mistake.</source>
        <translation>Die verslagsjabloon %1 maak, sodra dit ingevul is, 'n verslag groter as %2 MB teks, meer as wat enige verslag nodig het. Kyk of 'n deel van die sjabloon per abuis herhaal word.</translation>
    </message>
    <message>
        <source>The report template %1 does not name the table it prints, so it is not a report template of this program. Reinstall the program to restore it.</source>
        <translation>Die verslagsjabloon %1 noem nie die tabel wat dit druk nie, dus is dit nie 'n verslagsjabloon van hierdie program nie. Installeer die program weer om dit te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 was not found. It belongs to the installation: reinstall the program to restore it.</source>
        <translation>Die verslagsjabloon %1 is nie gevind nie. Dit behoort tot die installasie: installeer die program weer om dit te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 could not be read (%2).</source>
        <translation>Die verslagsjabloon %1 kon nie gelees word nie (%2).</translation>
    </message>
    <message>
        <source>The report template %1 is a folder, not a file. Remove the folder and reinstall the program to restore the template.</source>
        <translation>Die verslagsjabloon %1 is 'n gids, nie 'n lêer nie. Verwyder die gids en installeer die program weer om die sjabloon te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 is not an ordinary file (it is a device, a pipe or another special file), so it is not read. Reinstall the program to restore the template.</source>
        <translation>Die verslagsjabloon %1 is nie 'n gewone lêer nie ('n toestel, 'n pyp of 'n ander spesiale lêer), dus word dit nie gelees nie. Installeer die program weer om die sjabloon te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 is empty. Reinstall the program to restore it.</source>
        <translation>Die verslagsjabloon %1 is leeg. Installeer die program weer om dit te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 is %2 KB, more than a report template can be (%3 KB). It is not a report template of this program, or it has been damaged: reinstall the program to restore it.</source>
        <translation>Die verslagsjabloon %1 is %2 KB, groter as wat 'n verslagsjabloon kan wees (%3 KB). Dit is nie 'n verslagsjabloon van hierdie program nie, of dit is beskadig: installeer die program weer om dit te herstel.</translation>
    </message>
    <message>
        <source>The report template %1 grew while it was read. Try again when no other program is writing it.</source>
        <translation>Die verslagsjabloon %1 het gegroei terwyl dit gelees is. Probeer weer wanneer geen ander program daarin skryf nie.</translation>
    </message>
    <message>
        <source>The report template %1 is not UTF-8 text: line %2 holds characters in another encoding. Save it again as UTF-8.</source>
        <translation>Die verslagsjabloon %1 is nie UTF-8-teks nie: reël %2 bevat karakters in 'n ander enkodering. Stoor dit weer as UTF-8.</translation>
    </message>
    <message>
        <source>The report template %1 ends before its document does: %2 on line %3 is never closed. The file may have been cut short; restore it from a copy or reinstall the program.</source>
        <translation>Die verslagsjabloon %1 eindig voor sy dokument: %2 op reël %3 word nooit gesluit nie. Die lêer is dalk afgekap; herstel dit uit 'n kopie of installeer die program weer.</translation>
    </message>
    <message>
        <source>the comment &quot;&lt;!--&quot; begun</source>
        <translation>die kommentaar &quot;&lt;!--&quot; wat begin is</translation>
    </message>
    <message>
        <source>a tag begun</source>
        <translation>'n etiket wat begin is</translation>
    </message>
    <message>
        <source>the tag &quot;&lt;%1&quot; begun</source>
        <translation>die etiket &quot;&lt;%1&quot; wat begin is</translation>
    </message>
    <message>
        <source>The report template %1 nests tables more than %2 deep (line %3), more than any report needs and more than can be laid out in reasonable time.</source>
        <translation>Die verslagsjabloon %1 nes tabelle meer as %2 vlakke diep (reël %3), meer as wat enige verslag nodig het en meer as wat binne redelike tyd uitgelê kan word.</translation>
    </message>
    <message>
        <source>The report template %1 nests elements more than %2 deep (line %3), more than any report needs.</source>
        <translation>Die verslagsjabloon %1 nes elemente meer as %2 vlakke diep (reël %3), meer as wat enige verslag nodig het.</translation>
    </message>
    <message>
        <source>the element &lt;%1&gt; begun</source>
        <translation>die element &lt;%1&gt; wat begin is</translation>
    </message>
    <message>
        <source>The report template %1 prints a part for the field &quot;%2&quot;, which the table &quot;%3&quot; does not have.</source>
        <translation>Die verslagsjabloon %1 druk 'n deel vir die veld &quot;%2&quot;, wat die tabel &quot;%3&quot; nie het nie.</translation>
    </message>
    <message>
        <source>The report template %1 has a placeholder that is not closed on line %2: &quot;%3&quot; lacks its &quot;}}&quot;.</source>
        <translation>Die verslagsjabloon %1 het 'n plekhouer wat nie op reël %2 gesluit word nie: &quot;%3&quot; kort sy &quot;}}&quot;.</translation>
    </message>
    <message>
        <source>The report template %1 has a placeholder that is not understood on line %2: &quot;%3&quot;.</source>
        <translation>Die verslagsjabloon %1 het op reël %2 'n plekhouer wat nie verstaan word nie: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The report template %1 prints the field &quot;%2&quot;, which the table &quot;%3&quot; does not have.</source>
        <translation>Die verslagsjabloon %1 druk die veld &quot;%2&quot;, wat die tabel &quot;%3&quot; nie het nie.</translation>
    </message>
    <message>
        <source>The report template %1 prints the field &quot;%2&quot; as a figure, but it holds text.</source>
        <translation>Die verslagsjabloon %1 druk die veld &quot;%2&quot; as 'n syfer, maar dit bevat teks.</translation>
    </message>
    <message>
        <source>The report template %1 asks for the field &quot;%2&quot; in the unknown form &quot;%3&quot;.</source>
        <translation>Die verslagsjabloon %1 vra die veld &quot;%2&quot; in die onbekende vorm &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, but a report shows no image or other file of its own here.</source>
        <translation>&quot;%1&quot;, maar 'n verslag wys hier geen eie prent of ander lêer nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which is not a file in the template's folder.</source>
        <translation>&quot;%1&quot;, wat nie 'n lêer in die sjabloon se gids is nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which was not found in the template's folder.</source>
        <translation>&quot;%1&quot;, wat nie in die sjabloon se gids gevind is nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which is not an ordinary file.</source>
        <translation>&quot;%1&quot;, wat nie 'n gewone lêer is nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which is larger than a report's file can be (%2 MB).</source>
        <translation>&quot;%1&quot;, wat groter is as wat 'n verslag se lêer kan wees (%2 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which could not be read.</source>
        <translation>&quot;%1&quot;, wat nie gelees kon word nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which is not an image.</source>
        <translation>&quot;%1&quot;, wat nie 'n prent is nie.</translation>
    </message>
    <message>
        <source>The report template %1 shows %2</source>
        <translation>Die verslagsjabloon %1 wys %2</translation>
    </message>
    <message>
        <source>The report template %1 makes a report of %2 pages, more than a report can have (%3). Check the template for a part repeated by mistake.</source>
        <translation>Die verslagsjabloon %1 maak 'n verslag van %2 bladsye, meer as wat 'n verslag kan hê (%3). Kyk of 'n deel van die sjabloon per abuis herhaal word.</translation>
    </message>
    <message>
        <source>The contribution settings could not be saved. The stored settings are unchanged.

As they could not be read when the window opened, only the settings you changed are saved, together with a fresh read of the others; that is done once the problem below is solved. Until then the window goes on with the settings it has.</source>
        <translation>Die bydraestellings kon nie gestoor word nie. Die gestoorde stellings is onveranderd.

Omdat hulle nie gelees kon word toe die venster oopgemaak is nie, word slegs die stellings wat u verander het gestoor, saam met 'n nuwe lees van die ander; dit gebeur sodra die probleem hieronder opgelos is. Tot dan gaan die venster voort met die stellings wat dit het.</translation>
    </message>
    <message>
        <source>The stored contribution settings could be read this time. The settings you changed are saved; the others now show their stored values, and the window uses them.</source>
        <translation>Die gestoorde bydraestellings kon hierdie keer gelees word. Die stellings wat u verander het, is gestoor; die ander wys nou hul gestoorde waardes, en die venster gebruik dit.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only, so nothing could be saved in the file %2: saving needs a temporary file beside it. Ask whoever looks after this computer to allow changes to the folder.</source>
        <translation>Die gids %1 is leesalleen, dus kon niks in die lêer %2 gestoor word nie: stoor het 'n tydelike lêer langsaan nodig. Vra die persoon wat na hierdie rekenaar omsien om veranderinge aan die gids toe te laat.</translation>
    </message>
    <message>
        <source>&quot;%2&quot; is not a table or field of the file %1.</source>
        <translation>&quot;%2&quot; is nie 'n tabel of veld van die lêer %1 nie.</translation>
    </message>
    <message>
        <source>Copying %1 failed: %2.</source>
        <translation>Om %1 te kopieer het misluk: %2.</translation>
    </message>
    <message>
        <source>Annual - To export printout click on the suitcase button or goto Help</source>
        <translation>Jaarliks - Klik op die tasknoppie of gaan na Hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Monthly - To export printout click on the suitcase button or goto Help</source>
        <translation>Maandeliks - Klik op die tasknoppie of gaan na Hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Weekly - To export printout click on the suitcase button or goto Help</source>
        <translation>Weekliks - Klik op die tasknoppie of gaan na Hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Daily - To export printout click on the suitcase button or goto Help</source>
        <translation>Daagliks - Klik op die tasknoppie of gaan na Hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Company House - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Maatskappywoning - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Company Motor Vehicle - To export printout click on the suitcase button or goto Help</source>
        <translation>Maatskappymotorvoertuig - Klik op die tasknoppie of gaan na Hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Car Allowance - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Motortoelae - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Car Comparison - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Motorvergelyking - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Salvero's Help is one of its most powerful features. You can press the F1 key at the top of your keyboard anytime for on-screen HELP or click on the word Help and Contents for a full menu of all the Salvero HELP options. </source>
        <translation>Salvero se hulp is een van sy kragtigste funksies. Druk enige tyd die F1-sleutel bo-aan u sleutelbord vir HULP op die skerm, of klik op die woord Hulp en dan Inhoud vir 'n volledige lys van al Salvero se HULP-opsies. Die hulp is slegs in Engels beskikbaar. </translation>
    </message>
    <message>
        <source>Salvero2010 Annual - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Salvero2010 Jaarliks - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Salvero2010 Monthly - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Salvero2010 Maandeliks - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Ambrovel2010 Annual - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Ambrovel2010 Jaarliks - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>Ambrovel2010 Monthly - To export printout click on the suitcase button or goto Kestrum Help</source>
        <translation>Ambrovel2010 Maandeliks - Klik op die tasknoppie of gaan na Kestrum-hulp om die drukstuk uit te voer</translation>
    </message>
    <message>
        <source>No row of the run has figures to print.</source>
        <translation>Geen ry van die lopie het syfers om te druk nie.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die lêer %1 kon nie geskryf word nie: %2.</translation>
    </message>
    <message>
        <source>Payroll run printouts</source>
        <translation>Salarislys-drukstukke</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Die PDF-lêer kon nie begin word nie.</translation>
    </message>
    <message>
        <source>Change a cell</source>
        <translation>Verander &apos;n sel</translation>
    </message>
    <message>
        <source>Add a row</source>
        <translation>Voeg &apos;n ry by</translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation>Skrap rye</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteer</translation>
    </message>
    <message>
        <source>%1 rows with an error left out</source>
        <translation>%1 rye met &apos;n fout uitgelaat</translation>
    </message>
    <message>
        <source>1 row with an error left out</source>
        <translation>1 ry met &apos;n fout uitgelaat</translation>
    </message>
    <message>
        <source>Message or error</source>
        <translation>Boodskap of fout</translation>
    </message>
    <message>
        <source>Open payroll file</source>
        <translation>Maak salarislyslêer oop</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv *.txt);;All files (*)</source>
        <translation>Sigbladlêers (*.csv *.txt);;Alle lêers (*)</translation>
    </message>
    <message>
        <source>Save payroll run</source>
        <translation>Stoor salarislys</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;Excel workbook (*.xlsx)</source>
        <translation>CSV-lêer (*.csv);;Excel-werkboek (*.xlsx)</translation>
    </message>
    <message>
        <source>Print all to PDF</source>
        <translation>Druk almal na PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-lêer (*.pdf)</translation>
    </message>
    <message>
        <source>Calc&amp;ulator:</source>
        <translation>Sak&amp;rekenaar:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Sakrekenaar</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>Onlan&amp;gs</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Onlangse lêers</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>Language of the printouts</source>
        <translation>Taal van die drukstukke</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Employees of the payroll run</source>
        <translation>Werknemers van die salarislys</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Printouts written</source>
        <translation>Drukstukke geskryf</translation>
    </message>
    <message>
        <source>Employer&apos;s summary for the period</source>
        <translation>Werkgewer se opsomming vir die tydperk</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Werknemers</translation>
    </message>
    <message>
        <source>PAYE/SITE</source>
        <translation>LBS/SIBW</translation>
    </message>
    <message>
        <source>Total to pay</source>
        <translation>Totaal betaalbaar</translation>
    </message>
    <message>
        <source>Employees:</source>
        <translation>Werknemers:</translation>
    </message>
    <message>
        <source>PAYE/SITE:</source>
        <translation>LBS/SIBW:</translation>
    </message>
    <message>
        <source>Total to pay:</source>
        <translation>Totaal betaalbaar:</translation>
    </message>
    <message>
        <source>Payroll run</source>
        <translation>Salarislys</translation>
    </message>
    <message>
        <source>A new run: add a row for each employee, or open a file.</source>
        <translation>&apos;n Nuwe lopie: voeg &apos;n ry vir elke werknemer by, of maak &apos;n lêer oop.</translation>
    </message>
    <message>
        <source>Calculated as %1.</source>
        <translation>Bereken as %1.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Maak %1 oop…</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Die lêer %1 kon nie oopgemaak word nie.</translation>
    </message>
    <message>
        <source>The file %1 names the calculator &quot;%2&quot;, which is not one of the program&apos;s.</source>
        <translation>Die lêer %1 noem die sakrekenaar &quot;%2&quot;, wat nie een van die program s&apos;n is nie.</translation>
    </message>
    <message>
        <source>%1 is %2, not a payroll file; nothing was read from it.</source>
        <translation>%1 is %2, nie &apos;n salarislyslêer nie; niks is daaruit gelees nie.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>&apos;n vouer</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>&apos;n toestel</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>&apos;n benoemde pyp (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>&apos;n sok</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>iets anders as &apos;n lêer</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2.</source>
        <translation>Die lêer %1 kon nie oopgemaak word nie: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die lêer %1 kon nie gelees word nie: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MiB, more than a payroll run takes; nothing was read from it. The batch calculator salvero-calc takes files of any length.</source>
        <translation>Die lêer %1 is groter as %2 MiB, meer as wat &apos;n salarislys neem; niks is daaruit gelees nie. Die bondelrekenaar salvero-calc neem lêers van enige lengte.</translation>
    </message>
    <message>
        <source>The file %1 has more than %2 employees, more than a payroll run takes; it was not opened. The batch calculator salvero-calc takes files of any length.</source>
        <translation>Die lêer %1 het meer as %2 werknemers, meer as wat &apos;n salarislys neem; dit is nie oopgemaak nie. Die bondelrekenaar salvero-calc neem lêers van enige lengte.</translation>
    </message>
    <message>
        <source>The file %1 has more than %2 columns, more than a payroll run takes; it was not opened.</source>
        <translation>Die lêer %1 het meer as %2 kolomme, meer as wat &apos;n salarislys neem; dit is nie oopgemaak nie.</translation>
    </message>
    <message>
        <source>The file %1 is not a text file (a NUL byte on line %2); it was not opened.</source>
        <translation>Die lêer %1 is nie &apos;n tekslêer nie (&apos;n NUL-greep op reël %2); dit is nie oopgemaak nie.</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text (line %2); it was not opened. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and open it again.</source>
        <translation>Die lêer %1 is nie UTF-8-teks nie (reël %2); dit is nie oopgemaak nie. Stoor dit uit die sigblad as &quot;CSV UTF-8&quot; en maak dit weer oop.</translation>
    </message>
    <message>
        <source>The file %1 begins as UTF-16 text but is not UTF-16 text (line %2); it was not opened.</source>
        <translation>Die lêer %1 begin as UTF-16-teks maar is nie UTF-16-teks nie (reël %2); dit is nie oopgemaak nie.</translation>
    </message>
    <message>
        <source>These columns of %1 are not inputs of %2; they are kept as text and nothing is calculated from them:</source>
        <translation>Hierdie kolomme van %1 is nie insette van %2 nie; hulle word as teks gehou en niks word daaruit bereken nie:</translation>
    </message>
    <message>
        <source>a column without a name</source>
        <translation>&apos;n kolom sonder &apos;n naam</translation>
    </message>
    <message>
        <source>%1: did you mean %2?</source>
        <translation>%1: het u %2 bedoel?</translation>
    </message>
    <message>
        <source>The file %1 names none of the amounts %2 calculates with (%3); every employee would be calculated from nothing, so it was not opened.</source>
        <translation>Die lêer %1 noem geeneen van die bedrae waarmee %2 bereken nie (%3); elke werknemer sou uit niks bereken word, daarom is dit nie oopgemaak nie.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text: Save as writes it as UTF-8.</source>
        <translation>Die lêer is UTF-16-teks: Stoor as skryf dit as UTF-8.</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Grepe gelees</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled; the run is as it was.</source>
        <translation>Die oopmaak van %1 is gekanselleer; die lopie is soos dit was.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>daar is nie genoeg geheue nie</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>&apos;n onverwagte fout</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>die lopie</translation>
    </message>
    <message>
        <source>The file %1 was not opened: the contribution settings could not be read (%2).</source>
        <translation>Die lêer %1 is nie oopgemaak nie: die bydraestellings kon nie gelees word nie (%2).</translation>
    </message>
    <message>
        <source>The run could not be calculated: %1.</source>
        <translation>Die lopie kon nie bereken word nie: %1.</translation>
    </message>
    <message>
        <source>Calculated as %1, the calculator the file names.</source>
        <translation>Bereken as %1, die sakrekenaar wat die lêer noem.</translation>
    </message>
    <message>
        <source>The file names no calculator: it was calculated as %1. If it is for another, choose that calculator above.</source>
        <translation>Die lêer noem geen sakrekenaar nie: dit is as %1 bereken. Kies hierbo die regte sakrekenaar as dit vir &apos;n ander een is.</translation>
    </message>
    <message>
        <source>%1 (%2 with an error, left out)</source>
        <translation>%1 (%2 met &apos;n fout, uitgelaat)</translation>
    </message>
    <message>
        <source>Print all makes the printouts of the calculator windows; this calculator has no printout of its own.</source>
        <translation>Druk almal maak die drukstukke van die sakrekenaarvensters; hierdie sakrekenaar het geen eie drukstuk nie.</translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation>Maak selle skoon</translation>
    </message>
    <message>
        <source>The workbook %1 could not be written: %2.</source>
        <translation>Die werkboek %1 kon nie geskryf word nie: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>dit is &apos;n gids</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>dit is &apos;n toestel, nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not an ordinary file</source>
        <translation>dit is &apos;n benoemde pyp (FIFO), nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>it is a socket, not an ordinary file</source>
        <translation>dit is &apos;n sok, nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>it is a symbolic link, not an ordinary file</source>
        <translation>dit is &apos;n simboliese skakel, nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>dit is nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gestoor as %1.</translation>
    </message>
    <message>
        <source>Writing %1 printouts to %2…</source>
        <translation>Skryf %1 drukstukke na %2…</translation>
    </message>
    <message>
        <source>Writing 1 printout to %1…</source>
        <translation>Skryf 1 drukstuk na %1…</translation>
    </message>
    <message>
        <source>Print all cancelled: no file was written.</source>
        <translation>Druk almal gekanselleer: geen lêer is geskryf nie.</translation>
    </message>
    <message>
        <source>%1 printouts written to %2.</source>
        <translation>%1 drukstukke na %2 geskryf.</translation>
    </message>
    <message>
        <source>1 printout written to %1.</source>
        <translation>1 drukstuk na %1 geskryf.</translation>
    </message>
    <message>
        <source>%1 rows with an error have no printout.</source>
        <translation>%1 rye met &apos;n fout het geen drukstuk nie.</translation>
    </message>
    <message>
        <source>1 row with an error has no printout.</source>
        <translation>1 ry met &apos;n fout het geen drukstuk nie.</translation>
    </message>
    <message>
        <source>%1 rows calculate nothing to print and have no printout.</source>
        <translation>%1 rye bereken niks om te druk nie en het geen drukstuk nie.</translation>
    </message>
    <message>
        <source>1 row calculates nothing to print and has no printout.</source>
        <translation>1 ry bereken niks om te druk nie en het geen drukstuk nie.</translation>
    </message>
    <message>
        <source>Payroll run summary - To export click on the suitcase button</source>
        <translation>Salarislys-opsomming - Klik op die tasknoppie om uit te voer</translation>
    </message>
    <message>
        <source>Payroll run summary</source>
        <translation>Salarislys-opsomming</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>Oo&amp;pmaak…</translation>
    </message>
    <message>
        <source>Sa&amp;ve as…</source>
        <translation>Stoor &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Print all…</source>
        <translation>&amp;Druk almal…</translation>
    </message>
    <message>
        <source>Pr&amp;int summary</source>
        <translation>Druk opsomm&amp;ing</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Voeg ry by</translation>
    </message>
    <message>
        <source>Delete ro&amp;ws</source>
        <translation>Skrap r&amp;ye</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translation>O&amp;ntdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>H&amp;erdoen</translation>
    </message>
    <message>
        <source>Pa&amp;yroll run…</source>
        <translation>Sa&amp;larislys…</translation>
    </message>
    <message>
        <source>Monthly tax check</source>
        <translation>Maandelikse belastingkontrole</translation>
    </message>
    <message>
        <source>Weekly tax check</source>
        <translation>Weeklikse belastingkontrole</translation>
    </message>
    <message>
        <source>Daily tax check</source>
        <translation>Daaglikse belastingkontrole</translation>
    </message>
    <message>
        <source>Annual tax check</source>
        <translation>Jaarlikse belastingkontrole</translation>
    </message>
    <message>
        <source>Tax scale</source>
        <translation>Belastingskaal</translation>
    </message>
    <message>
        <source>Medical expenses</source>
        <translation>Mediese onkoste</translation>
    </message>
    <message>
        <source>Taxable travel allowance</source>
        <translation>Belasbare reistoelae</translation>
    </message>
    <message>
        <source>U.I.F. contribution employee</source>
        <translation>U.I.F. bydrae werknemer</translation>
    </message>
    <message>
        <source>U.I.F. contribution employer</source>
        <translation>U.I.F. bydrae werkgewer</translation>
    </message>
    <message>
        <source>Car Allowance</source>
        <comment>menu item</comment>
        <translation>Motor&amp;toelae</translation>
    </message>
    <message>
        <source>Car Comparison</source>
        <comment>menu item</comment>
        <translation>Motor&amp;vergelyking</translation>
    </message>
    <message>
        <source>Employ&amp;ee UIF portion</source>
        <translation>Werk&amp;nemer se UIF-deel</translation>
    </message>
    <message>
        <source>Employe&amp;r UIF portion</source>
        <translation>Werk&amp;gewer se UIF-deel</translation>
    </message>
    <message>
        <source>UIF monthly &amp;limit</source>
        <translation>UIF maandelikse &amp;limiet</translation>
    </message>
    <message>
        <source>&amp;Skills levy</source>
        <translation>&amp;Vaardigheidsheffing</translation>
    </message>
    <message>
        <source>Employee &amp;pension contribution</source>
        <translation>Werknemer se &amp;pensioenbydrae</translation>
    </message>
    <message>
        <source>Employer's pe&amp;nsion contribution</source>
        <translation>Werkgewer se pensi&amp;oenbydrae</translation>
    </message>
    <message>
        <source>Employee pro&amp;vident contribution</source>
        <translation>Werknemer se voo&amp;rsorgbydrae</translation>
    </message>
    <message>
        <source>Employer's provi&amp;dent contribution</source>
        <translation>Werkgewer se voorsorgb&amp;ydrae</translation>
    </message>
    <message>
        <source>%1 is not a date. Type the day, the month and the year, as 01/05/2009, 1/5/2009, 01-05-2009, 01.05.2009 or 01052009.</source>
        <translation>%1 is nie 'n datum nie. Tik die dag, die maand en die jaar, soos 01/05/2009, 1/5/2009, 01-05-2009, 01.05.2009 of 01052009.</translation>
    </message>
    <message>
        <source>UIF contribution Employee:</source>
        <translation>UIF-bydrae werknemer:</translation>
    </message>
    <message>
        <source>UIF contribution Employer:</source>
        <translation>UIF-bydrae werkgewer:</translation>
    </message>
    <message>
        <source>S.D.L.:</source>
        <translation>Vaardigheidsheffing:</translation>
    </message>
    <message>
        <source>Taxable (%1 %) R</source>
        <translation>Belasbaar (%1 %) R</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>This window does not calculate the tax year %1 yet: choose %2 under File, Tax Year.</source>
        <translation>Hierdie venster bereken nog nie die belastingjaar %1 nie: kies %2 onder Lêer, Belastingjaar.</translation>
    </message>
    <message>
        <source>&amp;Tax Year</source>
        <translation>&amp;Belastingjaar</translation>
    </message>
    <message>
        <source>The tax year %1 is used until Salvero 2010 is closed, but it could not be remembered in %2: %3.</source>
        <translation>Die belastingjaar %1 word gebruik totdat Salvero 2010 gesluit word, maar dit kon nie in %2 onthou word nie: %3.</translation>
    </message>
    <message>
        <source>Members on medical scheme</source>
        <translation>Lede van mediese skema</translation>
    </message>
    <message>
        <source>Pay date</source>
        <translation>Betaaldatum</translation>
    </message>
    <message>
        <source>UIF monthly ceiling used</source>
        <translation>UIF maandelikse plafon gebruik</translation>
    </message>
    <message>
        <source>The people on the medical scheme: the employee and the dependants</source>
        <translation>Die mense op die mediese skema: die werknemer en die afhanklikes</translation>
    </message>
    <message>
        <source>The day the pay is paid, which sets the UIF ceiling in force</source>
        <translation>Die dag waarop die loon betaal word, wat die geldende UIF-plafon bepaal</translation>
    </message>
    <message>
        <source>Not used in the tax year %1: the UIF ceiling in force on the date is used</source>
        <translation>Nie gebruik in die belastingjaar %1 nie: die UIF-plafon wat op die datum geld, word gebruik</translation>
    </message>
    <message>
        <source>There is no SITE in the tax year %1: SITE is %2 and the whole tax is PAYE.</source>
        <translation>Daar is geen SIBW in die belastingjaar %1 nie: SIBW is %2 en die hele belasting is LBS.</translation>
    </message>
    <message>
        <source>Ta&amp;x year:</source>
        <translation>Belasting&amp;jaar:</translation>
    </message>
    <message>
        <source>Tax year</source>
        <translation>Belastingjaar</translation>
    </message>
    <message>
        <source>Compare with &amp;year:</source>
        <translation>Vergelyk &amp;uitkomste met jaar:</translation>
    </message>
    <message>
        <source>Compare with year</source>
        <translation>Vergelyk met jaar</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Fout in %1</translation>
    </message>
    <message>
        <source>%1: difference</source>
        <translation>%1: verskil</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>(R%1pm each)</source>
        <translation>(R%1 pm elk)</translation>
    </message>
    <message>
        <source>(R%1pm credit each)</source>
        <translation>(R%1 pm krediet elk)</translation>
    </message>
    <message>
        <source>A:  R %1 less employee pension contributions </source>
        <translation>A:  R %1 min werknemer se pensioenbydraes </translation>
    </message>
    <message>
        <source>A: Pension, provident and R/A contributions, the employer&apos;s included </source>
        <translation>A: Pensioen-, voorsorg- en U/T-bydraes, die werkgewer s&apos;n ingesluit </translation>
    </message>
    <message>
        <source>B: R %1</source>
        <translation>B: R %1</translation>
    </message>
    <message>
        <source>C: %1% of non-retirement funding income. </source>
        <translation>C: %1% van nie-aftreefondsinkomste. </translation>
    </message>
    <message>
        <source>C: %1% of remuneration. </source>
        <translation>C: %1% van besoldiging. </translation>
    </message>
    <message>
        <source>Fringe benefit (employer&apos;s funds)</source>
        <translation>Byvoordeel (werkgewer se fondse)</translation>
    </message>
    <message>
        <source>Medical scheme fees tax credit</source>
        <translation>Mediese skemabydrae-belastingkrediet</translation>
    </message>
    <message>
        <source>Not used in the tax year %1: the medical scheme fees tax credit applies at every age</source>
        <translation>Nie gebruik in die belastingjaar %1 nie: die mediese skemabydrae-belastingkrediet geld op elke ouderdom</translation>
    </message>
    <message>
        <source>The credit of the people on the medical scheme, already taken off the tax deduction</source>
        <translation>Die krediet van die lede van die mediese skema, reeds van die belastingaftrekking afgetrek</translation>
    </message>
    <message>
        <source>The employer&apos;s pension and provident contributions, taken into the employee&apos;s income as a fringe benefit</source>
        <translation>Die werkgewer se pensioen- en voorsorgbydraes, as &apos;n byvoordeel by die werknemer se inkomste gereken</translation>
    </message>
    <message>
        <source>The maximum retirement deduction allowed is the smallest of A, B or C.</source>
        <translation>Die hoogste toelaatbare aftreeaftrekking is die kleinste van A, B of C.</translation>
    </message>
    <message>
        <source>UIF ceiling used for the year</source>
        <translation>UIF jaarlikse plafon gebruik</translation>
    </message>
    <message>
        <source>A full year at %1 %</source>
        <translation>&apos;n Volle jaar teen %1 %</translation>
    </message>
    <message>
        <source>a month of the value</source>
        <translation>per maand van die waarde</translation>
    </message>
    <message>
        <source>(%1 % with a plan).</source>
        <translation>(%1 % met &apos;n plan).</translation>
    </message>
    <message>
        <source>(with maintenance plan)</source>
        <translation>(met onderhoudsplan)</translation>
    </message>
    <message>
        <source>Tax commitment (no plan)</source>
        <translation>Belastingverpligting (geen plan)</translation>
    </message>
    <message>
        <source>Tax commitment (plan)</source>
        <translation>Belastingverpligting (plan)</translation>
    </message>
    <message>
        <source>At least 80 % &amp;business use</source>
        <translation>Minstens 80 % besi&amp;gheidsgebruik</translation>
    </message>
    <message>
        <source>Determined value          R</source>
        <translation>Bepaalde waarde          R</translation>
    </message>
    <message>
        <source>Monthly rate</source>
        <translation>Maandelikse koers</translation>
    </message>
    <message>
        <source>Value incl. VAT                R</source>
        <translation>Waarde insl. BTW                R</translation>
    </message>
    <message>
        <source>With a maintenance pla&amp;n</source>
        <translation>Met &apos;n onderhouds&amp;plan</translation>
    </message>
    <message>
        <source>Years held by the employer</source>
        <translation>Jare deur die werkgewer gehou</translation>
    </message>
    <message>
        <source>full years</source>
        <translation>volle jare</translation>
    </message>
    <message>
        <source>of which for PAYE          R</source>
        <translation>waarvan vir LBS          R</translation>
    </message>
    <message>
        <source>The taxable %1 % of the travel allowance</source>
        <translation>Die belasbare %1 % van die reistoelae</translation>
    </message>
    <message>
        <source>Not worked out for %1: %2.</source>
        <translation>Nie uitgewerk vir %1 nie: %2.</translation>
    </message>
    <message>
        <source>the published sources do not give %1</source>
        <translation>die gepubliseerde bronne gee nie %1 nie</translation>
    </message>
    <message>
        <source>%1 rests on one doubtful source</source>
        <translation>%1 berus op een twyfelagtige bron</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>the R/A limit A</source>
        <translation>die U/T-limiet A</translation>
    </message>
    <message>
        <source>the R/A limit B</source>
        <translation>die U/T-limiet B</translation>
    </message>
    <message>
        <source>the R/A limit C&apos;s percentage</source>
        <translation>die U/T-limiet C se persentasie</translation>
    </message>
    <message>
        <source>the abatement taken off the salary</source>
        <translation>die korting wat van die salaris afgetrek word</translation>
    </message>
    <message>
        <source>the company car&apos;s monthly rate with a maintenance plan</source>
        <translation>die maatskappymotor se maandelikse koers met &apos;n onderhoudsplan</translation>
    </message>
    <message>
        <source>the company car&apos;s monthly rate without a maintenance plan</source>
        <translation>die maatskappymotor se maandelikse koers sonder &apos;n onderhoudsplan</translation>
    </message>
    <message>
        <source>the company car&apos;s monthly rate</source>
        <translation>die maatskappymotor se maandelikse koers</translation>
    </message>
    <message>
        <source>the company car&apos;s share for PAYE</source>
        <translation>die maatskappymotor se deel vir LBS</translation>
    </message>
    <message>
        <source>the cost table&apos;s fixed cost for this value</source>
        <translation>die kostetabel se vaste koste vir hierdie waarde</translation>
    </message>
    <message>
        <source>the cost table&apos;s fuel cost for this value</source>
        <translation>die kostetabel se brandstofkoste vir hierdie waarde</translation>
    </message>
    <message>
        <source>the cost table&apos;s maintenance cost for this value</source>
        <translation>die kostetabel se onderhoudskoste vir hierdie waarde</translation>
    </message>
    <message>
        <source>the deemed vehicle cost table</source>
        <translation>die geagte voertuigkostetabel</translation>
    </message>
    <message>
        <source>the first car&apos;s monthly rate</source>
        <translation>die eerste motor se maandelikse koers</translation>
    </message>
    <message>
        <source>the medical aid cap of a principal member</source>
        <translation>die mediesefondsplafon van &apos;n hooflid</translation>
    </message>
    <message>
        <source>the medical aid cap of an additional beneficiary</source>
        <translation>die mediesefondsplafon van &apos;n bykomende begunstigde</translation>
    </message>
    <message>
        <source>the medical credit of each further dependant</source>
        <translation>die mediese krediet van elke verdere afhanklike</translation>
    </message>
    <message>
        <source>the medical scheme fees tax credit</source>
        <translation>die mediese skemabydrae-belastingkrediet</translation>
    </message>
    <message>
        <source>the monthly rate that values private use without kilometres</source>
        <translation>die maandelikse koers wat privaat gebruik sonder kilometers waardeer</translation>
    </message>
    <message>
        <source>the monthly rate with a maintenance plan</source>
        <translation>die maandelikse koers met &apos;n onderhoudsplan</translation>
    </message>
    <message>
        <source>the monthly rate without a maintenance plan</source>
        <translation>die maandelikse koers sonder &apos;n onderhoudsplan</translation>
    </message>
    <message>
        <source>the rate for this accommodation</source>
        <translation>die koers vir hierdie verblyf</translation>
    </message>
    <message>
        <source>the reduction for each year the employer held the car</source>
        <translation>die vermindering vir elke jaar wat die werkgewer die motor gehou het</translation>
    </message>
    <message>
        <source>the reduction for fuel paid by the employee</source>
        <translation>die vermindering vir brandstof deur die werknemer betaal</translation>
    </message>
    <message>
        <source>the reduction for maintenance paid by the employee</source>
        <translation>die vermindering vir onderhoud deur die werknemer betaal</translation>
    </message>
    <message>
        <source>the reduction of that value for fuel</source>
        <translation>die vermindering van daardie waarde vir brandstof</translation>
    </message>
    <message>
        <source>the reduction of that value for maintenance</source>
        <translation>die vermindering van daardie waarde vir onderhoud</translation>
    </message>
    <message>
        <source>the retirement contributions&apos; percentage of remuneration</source>
        <translation>die aftreebydraes se persentasie van besoldiging</translation>
    </message>
    <message>
        <source>the retirement contributions&apos; yearly cap</source>
        <translation>die aftreebydraes se jaarlikse plafon</translation>
    </message>
    <message>
        <source>the second car&apos;s monthly rate</source>
        <translation>die tweede motor se maandelikse koers</translation>
    </message>
    <message>
        <source>the share for PAYE when the use is mostly business</source>
        <translation>die deel vir LBS wanneer die gebruik hoofsaaklik besigheid is</translation>
    </message>
    <message>
        <source>the share for PAYE</source>
        <translation>die deel vir LBS</translation>
    </message>
    <message>
        <source>the share of the allowance for PAYE</source>
        <translation>die deel van die toelae vir LBS</translation>
    </message>
    <message>
        <source>the split of the kilometres into private and business without a log book (enter the business km from a log book)</source>
        <translation>die verdeling van die kilometers in privaat en besigheid sonder &apos;n logboek (voer die besigheids-km uit &apos;n logboek in)</translation>
    </message>
    <message>
        <source>the travel allowance&apos;s taxable share</source>
        <translation>die reistoelae se belasbare deel</translation>
    </message>
    <message>
        <source>Included in PAYE         R</source>
        <translation>Ingesluit in LBS         R</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kyk in:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Lêers van tipe:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gaan terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaan vorentoe</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ouergids</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaan na die ouergids</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skep nuwe gids</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skep 'n nuwe gids</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lysaansig</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Skakel oor na die lysaansig</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Besonderhede-aansig</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Skakel oor na die besonderhede-aansig</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kantbalk</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lys van plekke en boekmerke</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Lêers</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Soek gids</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Stoor as</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Oopmaak</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kies</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Wys </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoem</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Skrap</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Wys &amp;versteekte lêers</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuwe gids</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Gids:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Lêer&amp;naam:</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Gidse</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuwe gids</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Onlangse plekke</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Gids nie gevind nie.
Kontroleer asseblief dat die gidsnaam reg is.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaan reeds.
Wil u dit vervang?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Lêer nie gevind nie.
Kontroleer asseblief dat die lêernaam reg is.</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kon nie die gids skrap nie.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' is teen skryf beskerm.
Wil u dit tog skrap?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Is u seker u wil '%1' skrap?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewysig</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rekenaar</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My rekenaar</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Gids</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Lêer</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-lêer</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Skyf</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Lêergids</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortpad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Stoor alles</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja vir &amp;almal</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee vir almal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Staak</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Probeer weer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoreer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Gooi weg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel terug</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Herstel verstekwaardes</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanselleer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluit</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Sluit sonder om te stoor</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Wys besonderhede...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Versteek besonderhede...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opsies &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opsies &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle bladsye</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Onewe bladsye</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ewe bladsye</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Plaaslike lêer</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Skryf 'n PDF-lêer</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Druk na lêer (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Druk na lêer ...</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Links na regs, bo na onder</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Links na regs, onder na bo</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Regs na links, bo na onder</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Regs na links, onder na bo</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Bo na onder, links na regs</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Bo na onder, regs na links</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Onder na bo, links na regs</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Onder na bo, regs na links</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Die opsies 'Bladsye per vel' en 'Bladsystel' kan nie saam gebruik word nie.
Skakel asseblief een van hulle af.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 bestaan reeds.
Wil u dit oorskryf?</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Die instellings vir dubbelkantige drukwerk bots. Wil u dit regstel?</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Instellings vir dubbelkantige drukwerk bots</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ongeldige bladsye</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 is nie reg geskryf nie. Skei reekse en bladsye met ',', skryf 'n reeks met '-' en sorg dat reekse nie oorvleuel nie.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Die 'Van'-waarde kan nie groter as die 'Tot'-waarde wees nie.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 is 'n gids.
Kies asseblief 'n ander lêernaam.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Daar kan nie na lêer %1 geskryf word nie.
Kies asseblief 'n ander lêernaam.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Afskrifte</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Drukomvang</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Druk alles</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Bladsye van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Bladsye</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Gee bladsye of reekse, geskei deur kommas. 'n Reeks is twee getalle met 'n koppelteken tussen hulle. Bv.: 3,5-7,9 druk bladsye 3, 5, 6, 7 en 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Huidige bladsy</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Keuse</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Uitvoerinstellings</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Afskrifte:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sorteer</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsies</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grysskaal</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dubbelkantige drukwerk</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Af</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Binding aan die lang kant</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Binding aan die kort kant</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Bladsystel:</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eienskappe</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ligging:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorskou</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipe:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Uitvoer&amp;lêer:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Drukkereienskappe</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Taakopsies</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Bladsyopstelling bots</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Die opsies van die bladsyopstelling bots. Wil u dit regstel?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Gevorderde opsies bots</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Sommige gevorderde opsies bots. Wil u dit regstel?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Bladsy</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Sommige opsies bots. Stel dit asseblief reg.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Bladsygrootte:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Papierbron:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntasie</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landskap</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Omgekeerde landskap</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Omgekeerde portret</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>bomarge</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>linkermarge</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>regtermarge</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ondermarge</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Bladsyuitleg</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Bladsyvolgorde:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Bladsye per vel:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eie grootte</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punte (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Duim (in)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Taakbeheer</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Geskeduleerde drukwerk:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Rekeninginligting:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Taakprioriteit:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Banierbladsye</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Druk dadelik</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Hou terug tot verder</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dag (06:00 tot 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Nag (18:00 tot 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Tweede skof (16:00 tot 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Derde skof (00:00 tot 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Naweek (Saterdag tot Sondag)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Bepaalde tyd</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Ongeklassifiseer</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Vertroulik</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Geklassifiseer</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Uiters geheim</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Verifikasie nodig</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Verifikasie is nodig om %1 te gebruik.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Verifikasie is nodig om %1 op %2 te gebruik.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wagwoord:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kn&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kn&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopieer &amp;skakelligging</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstel</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Skuif</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Grootte</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>M&amp;inimeer</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ksimeer</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Bly &amp;bo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luit</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimeer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimeer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Kieslys</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Rol op</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Rol af</translation>
    </message>
    <message>
        <source>- [%1]</source>
        <translation>- [%1]</translation>
    </message>
    <message>
        <source>%1 - [%2]</source>
        <translation>%1 - [%2]</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Rol hierheen</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Bo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Regterkant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Bladsy links</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Bladsy op</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Bladsy regs</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Bladsy af</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rol links</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rol op</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rol regs</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rol af</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Rol links</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Rol regs</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Maak die keuselys oop</translation>
    </message>
</context>
</TS>
