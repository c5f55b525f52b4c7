// Placeholder until the main menu lands.
