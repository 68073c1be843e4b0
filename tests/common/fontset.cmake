# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# tolvane_font_set(VAR FAMILY): writes a fontconfig of its own for tests that measure or render
# text, and sets VAR to the FONTCONFIG_FILE=... entry for a test's environment. It holds only
# FAMILY, which every family name and generic falls back to, with DejaVu Sans behind it for the
# characters FAMILY lacks and DejaVu Sans Mono as the monospace font, as on Debian. So no test
# depends on the fonts of the machine it runs on. The files come from the packages scripts/dev
# installs.
set(TOLVANE_FONT_FILES_Cantarell /usr/share/fonts/opentype/cantarell/Cantarell-*.otf)
set(TOLVANE_FONT_PACKAGE_Cantarell fonts-cantarell)
set(TOLVANE_FONT_FILES_Noto_Sans /usr/share/fonts/truetype/noto/NotoSans-*.ttf)
set(TOLVANE_FONT_PACKAGE_Noto_Sans fonts-noto-core)
set(TOLVANE_FONT_FILES_DejaVu_Sans /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold*.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf)
set(TOLVANE_FONT_PACKAGE_DejaVu_Sans fonts-dejavu-core)
set(TOLVANE_FONT_FILES_DejaVu_Sans_Mono /usr/share/fonts/truetype/dejavu/DejaVuSansMono*.ttf)
set(TOLVANE_FONT_PACKAGE_DejaVu_Sans_Mono fonts-dejavu-core)

function(tolvane_font_set var family)
    string(REGEX REPLACE "[^A-Za-z0-9]+" "_" key "${family}")
    set(dir ${CMAKE_BINARY_DIR}/test-fonts/${key})
    file(REMOVE_RECURSE ${dir}/fonts)
    file(MAKE_DIRECTORY ${dir}/fonts)
    foreach(member "${family}" "DejaVu Sans" "DejaVu Sans Mono")
        string(REGEX REPLACE "[^A-Za-z0-9]+" "_" member_key "${member}")
        file(GLOB files ${TOLVANE_FONT_FILES_${member_key}})
        if(NOT files)
            message(WARNING "${member} is missing: install ${TOLVANE_FONT_PACKAGE_${member_key}}")
        endif()
        foreach(file IN LISTS files)
            get_filename_component(name ${file} NAME)
            file(CREATE_LINK ${file} ${dir}/fonts/${name} SYMBOLIC)
        endforeach()
    endforeach()
    file(WRITE ${dir}/fonts.conf "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>${dir}/fonts</dir>
  <cachedir>${dir}/cache</cachedir>
  <alias binding=\"same\">
    <family>monospace</family>
    <prefer><family>DejaVu Sans Mono</family></prefer>
  </alias>
  <match target=\"pattern\">
    <edit name=\"family\" mode=\"append_last\">
      <string>${family}</string>
      <string>DejaVu Sans</string>
    </edit>
  </match>
</fontconfig>
")
    set(${var} FONTCONFIG_FILE=${dir}/fonts.conf PARENT_SCOPE)
endfunction()
