namespace brindlemoor {}
