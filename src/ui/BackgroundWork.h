#pragma once
// Work of the game still running off the frame loop: web transfers, package reads, file writes,
// save jobs, worker threads' requests (voice recognition), and their results waiting to be handed back to the main thread or delivered by the
// loader. Headless drivers (the demo, the console) give such work real time instead of spinning
// frames past it: a screen it leads to has not come yet.
namespace Morvane {

bool BackgroundWorkPending();
// The part of it running on other threads right now (transfers, save jobs, file writes, package
// file reads, worker requests): what waiting in real time can help; the rest goes on only as frames run.
bool OffThreadWorkRunning();
// Web transfers alone (they get more real time between frames).
bool TransfersInFlight();

}  // namespace Morvane
