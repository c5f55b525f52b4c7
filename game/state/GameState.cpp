// The game state aggregate (being written).
