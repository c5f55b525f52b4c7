// Placeholder until the platform toolkit lands.
