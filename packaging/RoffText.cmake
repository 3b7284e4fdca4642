# roff_argument(TEXT OUT): TEXT as a quoted argument of a manual page's macro, printed literally and on one
# line. A backslash is roff's escape ("\e" prints one); a "-" is a hyphen, where groff may break the line and
# which a copied path would carry as U+2010 ("\-" is the hyphen-minus); a space may break the line ("\ " may
# not); a double quote would end the argument.
function(roff_argument text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REPLACE " " "\\ " text "${text}")
    string(REPLACE "\"" "\\(dq" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
