# The notification sounds: short PCM WAV files made with sox, laid out as
# "sound/" beside a program (the folder the sound player reads). Each is a
# few tones of its own, under 0.4 s.
# <file name>|<sox synth arguments>
set(QM_SOUNDS
  "message.wav|0.12 sine 880 : synth 0.12 sine 1175"
  "new-visitor-alert.wav|0.1 sine 660 : synth 0.1 sine 880 : synth 0.12 sine 1320"
  "operator-call.wav|0.15 sine 523 : synth 0.15 sine 784"
  "system-message.wav|0.2 sine 740"
  "visitor-call.wav|0.12 sine 988 : synth 0.12 sine 784 : synth 0.12 sine 988"
  "operator-online.wav|0.15 sine 587 : synth 0.2 sine 880"
  "operator-offline.wav|0.15 sine 880 : synth 0.2 sine 587"
  "operator-away.wav|0.3 sine 440"
  "not-online-alarm.wav|0.1 square 440 : synth 0.1 square 330 : synth 0.1 square 440"
  "unstable-channel-alarm.wav|0.18 square 392 : synth 0.18 square 294")

# qm_lay_out_sounds(<target name> <folder>): a target, built by default, that
# makes the sounds in <folder>/sound.
function(qm_lay_out_sounds name folder)
  find_program(QM_SOX sox REQUIRED)
  set(outputs "")
  foreach(sound IN LISTS QM_SOUNDS)
    string(REPLACE "|" ";" fields "${sound}")
    list(GET fields 0 file_name)
    list(GET fields 1 synth)
    separate_arguments(synth_args UNIX_COMMAND "${synth}")
    set(output "${folder}/sound/${file_name}")
    add_custom_command(OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/sound"
      # 16-bit mono PCM, softened at both ends so nothing clicks.
      COMMAND ${QM_SOX} -n -r 22050 -c 1 -b 16 -e signed-integer "${output}"
        synth ${synth_args} vol 0.5 fade 0.01 -0 0.03
      DEPENDS ${QM_CMAKE_DIR}/QuillmereSounds.cmake
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${outputs})
endfunction()

# qm_lay_out_sound_module(<target name> <folder>): a target, built by default,
# that copies the sound module (quillmere-sound, built beside the console)
# into <folder>, where the test programs of that folder load it from their
# own folder as the console does.
function(qm_lay_out_sound_module name folder)
  set(output "${folder}/libquillmere-sound.so")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillmere-sound> "${output}"
    DEPENDS quillmere-sound
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${output}")
endfunction()
