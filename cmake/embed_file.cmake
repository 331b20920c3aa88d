# boxpeek_embed_file(TARGET INPUT SYMBOL): compiles the bytes of INPUT into TARGET as
#   extern const unsigned char SYMBOL[size];
# declared in the generated header "embedded/SYMBOL.h". The array is regenerated whenever the
# file changes, so resources such as bitmaps stay ordinary files in the source tree.
function(boxpeek_embed_file target input symbol)
    # Functions are global but variables are not: find the script from this file's place.
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_file_script.cmake)
    get_filename_component(input_path ${input} ABSOLUTE)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    set(out_cpp ${out_dir}/${symbol}.cpp)
    set(out_h ${out_dir}/${symbol}.h)
    add_custom_command(
        OUTPUT ${out_cpp} ${out_h}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input_path} -DSYMBOL=${symbol}
                -DOUT_CPP=${out_cpp} -DOUT_H=${out_h} -P ${script}
        DEPENDS ${input_path} ${script}
        COMMENT "Embedding ${input}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out_cpp})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
