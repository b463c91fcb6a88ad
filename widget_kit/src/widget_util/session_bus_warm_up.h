#pragma once

// The first widget shown asks the session bus whether a screen reader listens
// (Qt's accessibility bridge), and its thread waits until the bus's
// connection is made or refused: about a millisecond of the first window's
// build, more with a real bus. Asked for on a pool thread at the start, the
// connection is there by then.
class SessionBusWarmUp
{
public:
    // Once the application object exists; returns at once.
    static void start();
};
