# Run by boxpeek_embed_file: writes INPUT's bytes as a C++ array SYMBOL into OUT_CPP and its
# declaration into OUT_H.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(size EQUAL 0)
    message(FATAL_ERROR "embed: ${INPUT} is empty")
endif()

# Sixteen bytes to a line keeps the generated file readable in a diff or a debugger.
string(REPEAT "[0-9a-f][0-9a-f]" 16 line_pattern)
string(REGEX REPLACE "(${line_pattern})" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${lines}")

get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUT_H}
    "// Generated from ${input_name}; do not edit.\n"
    "#pragma once\n\n"
    "extern const unsigned char ${SYMBOL}[${size}];\n")
file(WRITE ${OUT_CPP}
    "// Generated from ${input_name}; do not edit.\n"
    "#include \"embedded/${SYMBOL}.h\"\n\n"
    "alignas(4) const unsigned char ${SYMBOL}[${size}] = {\n${body}\n};\n")
