#pragma once
// Adds the shell's feature to GameManager: its scene fields and handlers, the start sequence, the
// game clock and the per-frame tick (ui/game_manager_shell.cpp). register_shell_components() calls it.

void add_game_manager_shell();
