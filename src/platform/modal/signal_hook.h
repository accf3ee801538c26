#pragma once
// QtCore's hook for following signals (the one its test library's signal dump uses), as QtCore
// declares it among its own headers: the functions it calls as each signal begins and ends, on
// the thread that emits it. One set is registered at a time.
class QObject;

struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signalOrMethodIndex, void** argv);
    using EndCallback = void (*)(QObject* caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);
