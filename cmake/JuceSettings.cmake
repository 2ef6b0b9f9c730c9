# Everything that Debian's JUCE 7.0.5 needs set, in one place.
#  - no web browser and no curl: the plug-in opens no web pages and fetches nothing;
#  - Debian's JUCE ships without bundled FLAC/Ogg sources, and the plug-in reads no audio
#    files, so those codecs are off;
#  - no splash screen (allowed under the GPL), no VST2 replacement ids.
function (velto_apply_juce_settings target)
    target_compile_definitions (${target}
        PUBLIC
            JUCE_WEB_BROWSER=0
            JUCE_USE_CURL=0
            JUCE_USE_FLAC=0
            JUCE_USE_OGGVORBIS=0
            JUCE_USE_MP3AUDIOFORMAT=0
            JUCE_DISPLAY_SPLASH_SCREEN=0
            JUCE_VST3_CAN_REPLACE_VST2=0
            JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)
endfunction()
