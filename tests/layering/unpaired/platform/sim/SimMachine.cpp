// A simulated machine whose bell sits among the other DOS services.
//
//  [x] DOS: console                                SimDos.cpp
//        DosBell
//  [x] Sound: the PC speaker                       SimSound.cpp
//        SpeakerTone
