<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CatalogueTexts</name>
    <message numerus="yes">
        <source>fields: %n field(s) instead of %1; separate the fields with tabs</source>
        <translation>
            <numerusform>fields: %n field instead of %1; separate the fields with tabs</numerusform>
            <numerusform>fields: %n fields instead of %1; separate the fields with tabs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message numerus="yes">
        <source>%n error(s), nothing written</source>
        <translation>
            <numerusform>%n error, nothing written</numerusform>
            <numerusform>%n errors, nothing written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n bird(s) to %1 and %2</source>
        <translation>
            <numerusform>wrote %n bird to %1 and %2</numerusform>
            <numerusform>wrote %n birds to %1 and %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message numerus="yes">
        <source>%1 of %n pictures made</source>
        <translation>
            <numerusform>%1 of %n pictures made</numerusform>
            <numerusform>%1 of %n pictures made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n kept as it was</source>
        <translation>
            <numerusform>, %n kept as it was</numerusform>
            <numerusform>, %n kept as they were</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n not made</source>
        <translation>
            <numerusform>, %n not made</numerusform>
            <numerusform>, %n not made</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message numerus="yes">
        <source>%1 has %n record(s), %2 %3</source>
        <translation>
            <numerusform>%1 has %n record, %2 %3</numerusform>
            <numerusform>%1 has %n records, %2 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message numerus="yes">
        <source>wrote %n bird(s) on %1 to %2</source>
        <translation>
            <numerusform>wrote %n bird on %1 to %2</numerusform>
            <numerusform>wrote %n birds on %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) missing or unreadable, nothing written: make them with &quot;tirilo-catalog fit&quot; (&quot;tirilo-catalog check %1&quot; says what is wrong with each), or print the sheet with --allow-missing, which puts a framed &quot;%2&quot; in their place</source>
        <translation>
            <numerusform>%n picture missing or unreadable, nothing written: make it with &quot;tirilo-catalog fit&quot; (&quot;tirilo-catalog check %1&quot; says what is wrong with it), or print the sheet with --allow-missing, which puts a framed &quot;%2&quot; in its place</numerusform>
            <numerusform>%n pictures missing or unreadable, nothing written: make them with &quot;tirilo-catalog fit&quot; (&quot;tirilo-catalog check %1&quot; says what is wrong with each), or print the sheet with --allow-missing, which puts a framed &quot;%2&quot; in their place</numerusform>
        </translation>
    </message>
</context>
</TS>
