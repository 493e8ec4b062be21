# Run by CPack after it has installed the files into its staging folder and
# before it packs them: Debian keeps games in /usr/games. From there the pack
# is at ../share/twinsight as from /usr/bin, so the game finds it the same way.
file(GLOB staged_roots "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr")
foreach(usr ${staged_roots})
  if(EXISTS "${usr}/bin/twinsight")
    file(MAKE_DIRECTORY "${usr}/games")
    file(RENAME "${usr}/bin/twinsight" "${usr}/games/twinsight")
    file(GLOB left "${usr}/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${usr}/bin")
    endif()
  endif()
endforeach()
