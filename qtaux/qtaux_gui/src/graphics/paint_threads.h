#pragma once

// Qt's raster engine blends long runs of pixels (a long line, a large image)
// on the global thread pool, whose threads are made when first needed: by the
// first frame's paint, on the GUI thread, about 4 ms of it. Started at the
// beginning of the program, the threads are made on a pool thread while the
// first window is built.
class PaintThreads
{
public:
    // GUI thread, once the application object exists; returns at once.
    static void startEarly();

    // How long the starting threads wait for one another: a pool kept busy
    // by longer tasks gets its slots back after this.
    static constexpr int gatheringLimitMillis = 100;
    static constexpr int maximumThreads = 8;
};
