#pragma once
// Three solid shapes on GLU quadrics and immediate mode (the loudspeaker of the room view).
// They need a current context and draw at the origin, along the local z axis.

// A dodecahedron of about unit size (radius sqrt(3)).
void SolidDodecahedron();
// A cone with its base (radius `base`) at z = 0 and its tip at z = `height`, closed.
void SolidCone(double base, double height, int slices, int stacks);
// A torus around the z axis: tube radius `inner`, centre-line radius `outer`.
void SolidTorus(double inner, double outer, int sides, int rings);
