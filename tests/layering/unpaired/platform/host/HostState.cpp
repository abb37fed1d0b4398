// A host whose checklist names the console's own file, which its bell is
// not in.
//
//  [x] DOS: console                                HostConsole.cpp
//        DosBell
//  [x] Sound: the PC speaker                       HostSound.cpp
//        SpeakerTone
